#pragma once

#include "platform/View.h"

namespace desktop {

enum class Outcome { Succeeded, Cancelled, Failed };

/// A dialog that stands in for one of a phone's, above the whole app. Its art is a SimulatedChoice, whose
/// buttons let the user decide how it ends.
class StandIn : public View {
public:
    /// Shows one that belongs to `owner`. `done` runs when the dialog has closed.
    static StandIn& open(const QString& art, QObject* owner, std::function<void(Outcome)> done);

    void finish(Outcome outcome);

protected:
    StandIn(const QString& art, QObject* owner, std::function<void(Outcome)> done);

private:
    std::function<void(Outcome)> m_done;
};

} // namespace desktop
