#pragma once

#include "platform/View.h"

/// The message box, the loading overlay and the rules box, and their order above the screens.
class Overlays : public QObject {
public:
    explicit Overlays(Clip& root);

    /// There is one box: a second message replaces the first, and its callback.
    void showMessageBox(const QString& title, const QString& text, bool aboveLoading,
                        std::function<void()> onClose);
    void hideMessageBox();

    void showLoadingScreen(const QString& text);
    /// One hide ends any number of shows.
    void hideLoadingScreen();
    bool isLoading() const { return m_loading.isVisible(); }
    /// Changes with every show, so that a late reply can tell whether the overlay is still its own.
    int loadingShowing() const { return m_showings; }

    /// Above everything but the loading overlay.
    void showDialog(Clip& dialog);
    void showRulesBox();

private:
    Clip* makeMessageBox();
    Clip* makeRulesBox();

    Clip& m_root;
    Clip& m_loading;
    Lazy<Clip> m_messageBox{[this] { return makeMessageBox(); }};
    Lazy<Clip> m_rulesBox{[this] { return makeRulesBox(); }};
    std::function<void()> m_onMessageClosed;
    int m_showings = 0;
    Handle m_revealLoading;
};
