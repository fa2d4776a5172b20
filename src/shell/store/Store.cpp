/*
 * Connects the purse choice, the catalogues and the two dialogs. Choosing a kind starts a new
 * catalogue, and its complete() signal brings the packages into the dialog for that kind.
 */
#include "shell/store/Store.h"

#include "shell/store/BuyChipsDialog.h"
#include "shell/store/BuyTokensDialog.h"
#include "shell/store/KavomarkBuyChips.h"

Store::Store(InAppPurchase& service)
    : m_purchases(service)
    , m_chipsDialog([this] {
        return new BuyChipsDialog(m_purchases, this, [this](StoreKind kind) { openCatalogue(kind); });
    })
    , m_tokensDialog([this] { return new BuyTokensDialog(m_purchases, this); })
{
}

void Store::showBuyChipsDialog()
{
    if (m_tokensDialog.ifMade())
        m_tokensDialog->close();
    else if (m_chipsDialog.ifMade())
        m_chipsDialog->close();
    else
        m_chipsDialog->showKinds();
}

void Store::startBuyTokens()
{
    openCatalogue(StoreKind::Tokens);
}

void Store::openCatalogue(StoreKind kind)
{
    // showCatalogue() reads the current catalogue, so a late complete() from an old one would show
    // the new one before it has loaded.
    if (m_buyChips)
        retire(m_buyChips);
    m_buyChips = new KavomarkBuyChips(kind, m_purchases, this);
    // Connected before loading starts, so the signal cannot be missed.
    on(m_buyChips.data(), &KavomarkBuyChips::complete, this, [this] { showCatalogue(); });
    m_buyChips->doLoad();
}

void Store::showCatalogue()
{
    if (m_buyChips->chipType() == StoreKind::Tokens) {
        closeIfOpen(m_chipsDialog);
        m_tokensDialog->showProducts(*m_buyChips);
    } else if (m_chipsDialog.ifMade()) {
        // Nothing is shown if the user closed the chip dialog during loading.
        m_chipsDialog->showProducts(*m_buyChips);
    }
}
