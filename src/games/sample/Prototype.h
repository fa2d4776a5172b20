#pragma once

#include "games/contract/GameObject.h"

namespace sample {

/// The smallest game that speaks the module contract: it shows the balance, and its button adds 15 chips.
class Prototype : public GameObject {
public:
    explicit Prototype(Clip& root);

    void onInfoEvent(double money) override;

private:
    void log(const QString& line);
};

} // namespace sample
