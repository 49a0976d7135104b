#pragma once

#include "dialogs/JanelaDeBusca.h"

class Query;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

// "Pesquisa de Produto": the picker of products and service compositions. The
// group "| Cadastro de |" chooses which; typing lists those whose name contains
// the text. The pick goes to ProdutoEscolhido (a composition as "0" followed by
// its code) and the plain code to CodigoEscolhido, on close however it closes.
class TFormLcPro : public JanelaDeBusca {
    Q_OBJECT
public:
    explicit TFormLcPro(QWidget* parent = nullptr);
    ~TFormLcPro() override;

    Query* QProd = nullptr;
    QLabel* LabelPrimeiros = nullptr;
    QGroupBox* GrupoCadastro = nullptr;
    QRadioButton* OpcaoProdutos = nullptr;    // "Nome/Produtos", item 0
    QRadioButton* OpcaoComposicoes = nullptr; // "Composições (kits)", item 1

    // 0 products, 1 compositions.
    int modo() const;
    // What the current row hands back: its code, with "0" in front in mode 1.
    QString escolhaAtual() const;

public slots:
    void EditBuscaChange();
    void EditBuscaEnterKey();
    void GrupoCadastroClick();
    void GradeKeyPress();
    void GradeDblClick();

public:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void abre(const QString& sql, bool comFiltro);

    QButtonGroup* m_grupo = nullptr;
};
