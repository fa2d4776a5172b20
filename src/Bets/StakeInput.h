#pragma once

#include <functional>

class InputField;
class QObject;

namespace sports {

/// Makes an amount field take a stake from the keypad: bare digits while it is being typed, "$1,250"
/// afterwards, and its hint instead of 0. `onChange` follows every key.
void attachStake(InputField& field, const QObject* owner, std::function<void(double)> onChange);
void showStake(InputField& field, double amount);

} // namespace sports
