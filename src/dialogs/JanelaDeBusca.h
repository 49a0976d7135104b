#pragma once

#include <QDialog>
#include <QString>

#include <initializer_list>

class DbGrid;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The form the pickers share: a borderless window whose coloured title band
// carries the title (and, for some pickers, a close button at its right end;
// the band also moves the window), then the picker's own controls, a search
// edit that turns letters into capitals as they are typed, and one read-only
// grid. Each picker binds the grid to its rows and wires its own keys.
class JanelaDeBusca : public QDialog {
    Q_OBJECT
public:
    QLabel* Titulo = nullptr;
    QToolButton* BotaoFechar = nullptr; // only on the pickers that have one
    QLineEdit* EditBusca = nullptr;     // only on the pickers that have one
    DbGrid* Grade = nullptr;

protected:
    explicit JanelaDeBusca(QWidget* parent = nullptr);

    struct Aparencia {
        QString titulo;
        bool botaoFechar = false;
        bool campoBusca = true;
        QString rotuloBusca = QStringLiteral("Pesquisa");
    };
    // Builds the band, the search edit and the grid. Controls the picker adds
    // between the band and the search edit go into areaExtra().
    void montaFormulario(const Aparencia& aparencia);
    QVBoxLayout* areaExtra() const { return m_extra; }

    void showEvent(QShowEvent* evento) override;

private:
    QVBoxLayout* m_extra = nullptr;
};
