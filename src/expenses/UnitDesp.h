#pragma once

#include <QDialog>

class DbEdit;
class DbGrid;
class QPushButton;

// "Despesas Diarias": the petty expenses paid out of the drawer, booked against
// the open cash so that the cash report subtracts them. It shows and changes
// only the expenses of the open cash (the shared TabDespesas, filtered on it).
//
// The opener shows it only when caixaLido(): a cash number that cannot be read
// has shown its error already, and nothing may be booked to a cash that is not
// the open one.
class TFormDesp : public QDialog {
    Q_OBJECT
public:
    explicit TFormDesp(QWidget* parent = nullptr);
    ~TFormDesp() override;

    bool caixaLido() const { return m_caixa > 0; }
    int caixa() const { return m_caixa; }

    DbGrid* DBGrid1 = nullptr;
    DbEdit* EditHistorico = nullptr;
    DbEdit* EditValor = nullptr;
    QPushButton* BotaoNovo = nullptr;
    QPushButton* BotaoAlterar = nullptr;
    QPushButton* BotaoConfirme = nullptr;
    QPushButton* BotaoExcluir = nullptr;
    QPushButton* BotaoRetornar = nullptr;

    void done(int resultado) override;

public slots:
    void NovoClick();
    void AlterarClick();
    // Enter in the value: the row is posted and the focus goes to "Confirme".
    void EditValorEnter();
    void ConfirmeClick();
    void ExcluirClick();
    void RetornarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void leCaixa();
    void habilitaEdicao(bool habilita);
    // Posts a pending row; an error is shown and the row stays in edit with
    // what was typed, for a correction. True when nothing is left pending.
    bool grava();
    // The rows of the cash without a value go: an expense of nothing is a "&Novo"
    // that was never filled in.
    void apagaSemValor();

    int m_caixa = 0;
    bool m_encerrado = false;
    // The row in edit was refused because another workstation closed the cash.
    bool m_caixaFechou = false;
};
