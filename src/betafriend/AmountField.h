#pragma once

class InputField;

namespace betafriend {

/// Shows the amount with thousands commas, and as bare digits while it is being typed.
void groupWhileIdle(InputField& field);

} // namespace betafriend
