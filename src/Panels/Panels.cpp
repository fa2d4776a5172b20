/*
 * Stands between callers, who see only AccountPanels, and the three panels themselves. Each panel
 * sits in a Lazy whose function makes it with this object as owner, and each load method reaches
 * its panel through that Lazy. Daily figures open at this week.
 */
#include "Panels/Panels.h"

#include "Panels/ZiruDailyFigures.h"
#include "Panels/ZiruEventHistory.h"
#include "Panels/ZiruPendingWagers.h"

namespace panels {
namespace {

class Panels : public QObject, public AccountPanels {
public:
    void loadPendingWagers() override { m_pendingWagers->loadPendingWagers(); }
    void loadDailyFigures() override { m_dailyFigures->loadDailyFigures(Week::This); }
    void loadAccountHistory() override { m_accountHistory->loadAccountHistory(); }

private:
    Lazy<ZiruPendingWagers> m_pendingWagers{[this] { return new ZiruPendingWagers(this); }};
    Lazy<ZiruDailyFigures> m_dailyFigures{[this] { return new ZiruDailyFigures(this); }};
    Lazy<ZiruEventHistory> m_accountHistory{[this] { return new ZiruEventHistory(this); }};
};

} // namespace

std::shared_ptr<AccountPanels> makeAccountPanels()
{
    return std::make_shared<Panels>();
}

} // namespace panels
