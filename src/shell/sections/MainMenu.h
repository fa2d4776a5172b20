#pragma once

#include "platform/Clip.h"

class Phrases;

/// The home screen's buttons and their texts.
class MainMenu : public QObject {
public:
    MainMenu(Clip& root, const Phrases& phrases);

private:
    void fillTexts();

    Clip& m_root;
    Clip& m_options;
    const Phrases& m_phrases;
};
