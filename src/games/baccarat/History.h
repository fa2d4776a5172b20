#pragma once

class Clip;

namespace baccarat {

struct Coup;

/// The last seven coups, the newest uppermost. The panel fills from the bottom; after that an eighth row
/// comes in at the top while the oldest slides out of sight.
class History {
public:
    explicit History(Clip& panel);

    void add(const Coup& coup);

private:
    Clip& row(int coupNumber) const;

    Clip& m_panel;
    int m_count = 0;
};

} // namespace baccarat
