#pragma once

#include "receivables/LancamentoConta.h"

#include <QDialog>

#include <optional>

class DateEdit;
class DbGrid;
class EnterChain;
class MemTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Contas a Receber": a client's current account. The operator loads a client
// (typing the code, or "Busca"), sees the statement with its running balance,
// and books a debit ("D", put on the client's account) or a credit ("C", a
// payment taken into the open cash), optionally releasing the held commissions
// of one sale ("LV" "S" and its control number in "Cupom/Serv"). A supervisor
// of type "S" or "C" may delete one of the client's receivable rows by its
// number ("Excluir Lancamento").
//
// Entries need an open cash: with none the entry line is disabled, and the
// cash is read again at each confirmation. Entries and deletions apply only to
// the client whose statement is on screen.
class TFormCadDup : public QDialog {
    Q_OBJECT
public:
    explicit TFormCadDup(QWidget* parent = nullptr);
    ~TFormCadDup() override;

    // Top line.
    QLineEdit* EditCodigo = nullptr;      // "Codigo"
    QPushButton* BotaoAtualiza = nullptr; // the refresh button beside the code
    QPushButton* BotaoBusca = nullptr;    // "Busca"
    QLabel* LabelCliente = nullptr;       // the loaded client's name
    QPushButton* BotaoExcluir = nullptr;  // "Excluir Lancamento"

    // The statement: DATA, Historico, Vencimento, Valor (debit), Custo
    // (credit), Juros (balance), Entrada (the RECARQ ID), sorted by date.
    MemTable* TabBalancete = nullptr;
    DbGrid* Grade = nullptr;

    // Entry line.
    DateEdit* EditData = nullptr;          // "Data"
    QLineEdit* EditCupom = nullptr;        // "Cupom/Serv"
    QLineEdit* EditHistorico = nullptr;    // "Historico"
    QComboBox* ComboDC = nullptr;          // "D/C"
    QLineEdit* EditLV = nullptr;           // "LV"
    QLineEdit* EditValor = nullptr;        // "Valor"
    QPushButton* BotaoConfirmar = nullptr; // "F7/Con&firmar"
    QPushButton* BotaoRetornar = nullptr;  // "F8/&Retornar"
    QLabel* LabelCaixa = nullptr; // "|     Caixa Aberto      |" or "|    Caixa Fechado      |"

    // The client whose statement is shown; nullopt when none is.
    const std::optional<ClienteConta>& clienteCarregado() const { return m_cliente; }

public slots:
    void EditCodigoEnter();
    void EditCodigoExit();
    void BotaoAtualizaClick();
    void BotaoBuscaClick();
    void EditDataEnter();
    void BotaoConfirmarClick();
    void BotaoExcluirClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void mostraCaixa(bool aberto);
    // Locates the typed code and, when found, loads its statement; false when
    // the code is no client (the message has been shown).
    bool carregaCliente(MomentoExtrato momento);
    void mostraExtrato(MomentoExtrato momento);
    void esvaziaExtrato();

    EnterChain* m_enter = nullptr;
    std::optional<ClienteConta> m_cliente;
    bool m_caixaAberto = false;
};
