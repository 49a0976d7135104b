#pragma once

#include <QDialog>

#include <array>
#include <functional>

class Dataset;
class DbEdit;
class DbGrid;
class QCheckBox;
class QPushButton;

// "Manutenção de Senha": the users of the program (TabSenha), each with its
// name, password, user type (MASTER) and rights mask (CHAVE), which the login
// and the supervisor prompt read. The six boxes are the six bits of the mask of
// the user on screen. Changes count from the next login.
//
// The program must keep at least one user of type "S" (only a master reaches
// this window and the other master-only ones): a change or a deletion that would
// leave none is refused with a message.
class TFormManSen : public QDialog {
    Q_OBJECT
public:
    explicit TFormManSen(QWidget* parent = nullptr);
    ~TFormManSen() override;

    DbEdit* EditNome = nullptr;   // "Nome"
    DbEdit* EditSenha = nullptr;  // "Senha"
    DbEdit* EditMaster = nullptr; // "Tipo Master"
    DbGrid* Grade = nullptr;      // NOME, MASTER and CHAVE of every user

    // The rights boxes in the order of their bits 1, 2, 4, 8, 16, 32:
    // "Fechar/Abrir Caixa", "Imprimir Caixa", "Acessar Cadastro de Produtos",
    // "Acessar Contas a Receber", "Acessar Contas a Pagar",
    // "Movimentar Estoque (entrada/Saida)".
    std::array<QCheckBox*, 6> Acessos{};

    QPushButton* BotaoNovo = nullptr;
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoExcluir = nullptr;
    QPushButton* BotaoRetornar = nullptr;

    // The mask the boxes make, and the boxes a mask checks.
    int mascaraDasCaixas() const;
    void mostraCaixas(int mascara);

public slots:
    void BotaoNovoClick();
    // Stores name, password, type and the mask of the boxes in the user on
    // screen, who stays on screen afterwards.
    void BotaoConfirmarClick();
    void BotaoExcluirClick();
    void BotaoRetornarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void mostraCaixasDoUsuario();

    std::function<void(Dataset&)> m_antesDeGravar;
    std::function<void(Dataset&)> m_antesDeExcluir;
};
