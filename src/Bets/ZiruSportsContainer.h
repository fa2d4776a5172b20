#pragma once

#include "Bets/LinesBoard.h"
#include "platform/View.h"
#include "shell/sections/ScreenStack.h"
#include "sports/lines/WagerUpload.h"
#include "sports/lines/ZiruLinesHandler.h"

class SimpleSelect;
class ZiruContainer;

namespace sports {

class ConfirmPage;
class HSTeamFilters;

/// Where a bet screen stands and what it lists.
struct BetSetting {
    /// Null for a screen inside another, which never takes the Back button.
    ZiruContainer* parent;
    /// The screen becomes its owner.
    ZiruLinesHandler* handler;
    Clip& holder;
};

/// The base of the bet screens: the lines list with its period select, the watch for games that begin, the
/// chosen bets and their upload, and pages with a history of their own.
class ZiruSportsContainer : public View {
    Q_OBJECT

public:
    /// Constructs the screen and then runs its init(), which a constructor could not dispatch.
    template <typename T, typename... Args>
    static T* make(Args&&... args)
    {
        auto* screen = new T(std::forward<Args>(args)...);
        static_cast<ZiruSportsContainer*>(screen)->init();
        return screen;
    }

    ~ZiruSportsContainer() override;

    /// The chosen bets, in the order in which they were made.
    BetList getSelectedBets() const;
    /// Let go of the Back button, and take it again.
    void deactivate();
    void reactivate();
    /// One Back step. On the first page it closes the screen and steps the section back.
    void GotoPreviousScreen();

signals:
    /// The wager is over, and the section should start afresh.
    void LeaveWager();

protected:
    struct ChosenBet {
        ZiruLineBet bet;
        /// Whose lines it was made from.
        const ZiruLinesHandler* source;
        /// Put aside by PLACE ANOTHER WAGER, so that no row stands for it any more.
        bool kept = false;

        bool hasClosed() const;
    };

    ZiruSportsContainer(BetKind kind, const QString& art, const BetSetting& setting);

    /// Builds the pages and asks for the first lines.
    virtual void init();
    /// An override adds its further pages, the confirmation last.
    virtual void InitScreens();
    virtual LinesBoard::Painter painter() = 0;
    /// Continue on the lines list.
    virtual void PlaceBet() = 0;
    /// The scan has taken bets away and has warned the user.
    virtual void onBetsDropped() = 0;
    virtual bool mayRequestLines() const;
    virtual void getLinesRefresh();
    virtual int pickCount() const { return m_board->pickCount(); }
    virtual QString title() const;

    /// Puts the art's school filter in charge of which league is listed.
    HSTeamFilters& addSchoolFilter(bool highSchool);
    Clip& addPage(const QString& name);
    ConfirmPage& addConfirmPage();
    void GotoScreen(const QString& name);
    bool IsOnScreen(const QString& name) const { return m_pages.currentName() == name; }
    /// Drops the chosen bets that stand for rows of the list, before those are read again or replaced.
    void forgetListedBets();
    /// Returns to a lines list without picks.
    void restartList();
    void showPickCount();
    /// Sends the bets and ends in one of the confirmation page's boxes, unless the upload fails.
    void upload(const BetList& bets, const QString& shareType, const UploadEvents& events);

    BetKind kind() const { return m_kind; }
    bool embedded() const { return !m_parent; }
    LinesBoard& board() const { return *m_board; }
    ConfirmPage& confirmPage() const { return *m_confirm; }
    ZiruLinesHandler& handler() const { return *m_handler; }

    std::vector<ChosenBet> BetsArray;
    QString selectedLinesPeriod = WHOLE_GAME;
    /// While a request for a wager is under way, the bets are neither scanned nor changed.
    bool m_sending = false;

private:
    void InitPlaceBetScreen();
    void PreparePeriodSelect();
    void HandleLines();
    void keepListedPeriod();
    void startReloadTick();
    void scan();
    bool busy() const;

    BetKind m_kind;
    ZiruContainer* m_parent;
    ZiruLinesHandler* m_handler;
    ScreenStack m_pages;
    LinesBoard* m_board = nullptr;
    ConfirmPage* m_confirm = nullptr;
    SimpleSelect* m_periodSelect = nullptr;
    Handle m_scanTimer;
    Handle m_gamingTimer;
};

} // namespace sports
