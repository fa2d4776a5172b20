#pragma once

#include "platform/View.h"

namespace desktop {

enum class Outcome { Succeeded, Cancelled, Failed };

/// A dialog that stands in for one of a phone's, above the whole app. Its art is a SimulatedChoice, whose
/// buttons let the user decide how it ends.
class StandIn : public View {
public:
    /// `done` runs when the dialog has closed.
    StandIn(const QString& art, QObject* owner, std::function<void(Outcome)> done);

    void finish(Outcome outcome);

private:
    std::function<void(Outcome)> m_done;
};

} // namespace desktop
