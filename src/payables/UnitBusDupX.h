#pragma once

#include "dialogs/JanelaDeBusca.h"

#include <QVariant>

class QPushButton;

// "Localiza Duplicatas": the payable titles in number order; "&Localiza" goes to
// the title whose number is the search text. Whatever title is current when the
// window closes (Enter in the grid or its close button) is the one chosen.
class TFormBusDupX : public JanelaDeBusca {
    Q_OBJECT
public:
    explicit TFormBusDupX(QWidget* parent = nullptr);
    ~TFormBusDupX() override;

    QPushButton* BotaoLocaliza = nullptr;
    // The ID of the title current when the window closed; null when none.
    QVariant IdEscolhido;

    void done(int resultado) override;

public slots:
    void LocalizaClick();

private:
    bool m_abriu = false;
};
