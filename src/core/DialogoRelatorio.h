#pragma once

#include "core/JanelaRelatorio.h"
#include "core/LinhasRelatorio.h"
#include "platform/ui/ModalRunner.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class Dataset;
class DateEdit;
class EnterChain;
class MemTable;
class Query;
class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Thrown by a check of a dialog that has already told the operator why the run
// cannot go on (its own message box), or that stops it without a word: the run
// ends there, nothing more is shown and the dialog stays open.
struct RecusaRelatorio {};

// The purple band with a window's header across its top, as the report
// dialogs and the stock windows have it.
QLabel* faixaCabecalho(const QString& texto, QWidget* pai);

// The selection dialog of a report: the shape the report dialogs of every area
// share. A dialog is its controls, the step that selects its rows and the report
// window it creates over them; the rest happens here.
//
//   class TFormRelPag : public DialogoRelatorio {
//   public:
//       explicit TFormRelPag(QWidget* parent = nullptr) : DialogoRelatorio("...", parent) {
//           linha("Data Inicial", {MaskEdit1 = campoData()});
//           linha("Data Final", {MaskEdit2 = campoData()});
//           grupoOpcao();
//           botoes();
//           defineErros(Erros::MensagemDeDatas); // a rebuilt query
//       }
//   protected:
//       std::shared_ptr<const report::ReportSource> selecionaLinhas() override {
//           return refazConsulta(QRel, {"select * from RECARQ", "where EMISSAO >= :INICIO"},
//                                {{"INICIO", data(MaskEdit1)}});
//       }
//       std::unique_ptr<JanelaRelatorio> criaRelatorio(
//           std::shared_ptr<const report::ReportSource> linhas) override {
//           auto janela = std::make_unique<TFormRelPagQui>(std::move(linhas));
//           janela->QRLabel52->setText(NomeEmpresa);
//           janela->QRLabel53->setText(periodo(MaskEdit1, MaskEdit2));
//           return janela;
//       }
//   };
//
// "&Imprimir" runs imprime(): the checks first (a number field that does not
// convert becomes "0"; a date that does not exist stops the run with its
// message), then, with "&Imprimir" disabled, the selection, the report window,
// the preview or the printout, and the close. However the run ends the button
// is enabled again, and a run that fails leaves the dialog open for another try.
//
// The shared tables a dialog opens, filters or sorts through the steps below
// are closed, unfiltered and given their sort order back when it closes, however
// it closes.
class DialogoRelatorio : public QDialog {
    Q_OBJECT
public:
    ~DialogoRelatorio() override;

    // Controls most dialogs have; null where a dialog lacks one.
    QGroupBox* GrupoOpcao = nullptr;         // "Opção"
    QRadioButton* OpcaoImpressora = nullptr; // "Impressora", item 0: prints at once
    QRadioButton* OpcaoVideo = nullptr;      // "Video/Impressora", item 1: previews
    QProgressBar* Progresso = nullptr;
    QPushButton* BotaoImprimir = nullptr;
    QPushButton* BotaoRetornar = nullptr;

    // The item of the "Opção" group: 0 prints, 1 previews; -1 for a dialog
    // without the group, which always previews.
    int opcao() const;
    void defineOpcao(int item);

    void done(int resultado) override;

public slots:
    // "&Imprimir": the print steps.
    void imprime();

protected:
    explicit DialogoRelatorio(const QString& titulo, QWidget* parent = nullptr);
    void showEvent(QShowEvent* evento) override;

    // --- the controls, added to the dialog in screen order

    // A caption across the top of the dialog.
    QLabel* cabecalho(const QString& texto);
    // One line of the form: a caption and its controls side by side.
    void linha(const QString& rotulo, std::initializer_list<QWidget*> controles);
    // A date of a period: "dd/mm/yy" over a mask, empty ("  /  /  ") at first.
    DateEdit* campoData();
    // A number (client code, professional): "0" at first. Before a run a text
    // that does not convert under the rule becomes "0".
    enum class Numero { Inteiro, Real };
    QLineEdit* campoNumero(Numero regra = Numero::Inteiro);
    // A cash number: as campoNumero, and only the digits 0 to 9 can be typed.
    QLineEdit* campoCaixa();
    // Any other control that takes part in the Enter chain.
    void registraCampo(QWidget* campo);
    // A control outside the chain (a list) from which Enter goes to
    // "&Imprimir", as it does from every choice of the dialog: left to the
    // dialog, the key would press the button at once.
    void enterVaiAoImprimir(QWidget* controle);
    // The "Opção" group, set to "Video/Impressora" (one dialog titles it "| Opção |").
    QGroupBox* grupoOpcao(const QString& titulo = QStringLiteral("Opção"));
    // The progress bar of the copies, 0 to 100.
    QProgressBar* barraProgresso();
    // "&Imprimir" and the button that closes the dialog ("&Retornar" or "&Sair").
    void botoes(const QString& retornar = QStringLiteral("&Retornar"),
                const QString& imprimir = QStringLiteral("&Imprimir"));

    // Picker buttons. Each shows the picker window modally and puts what it
    // handed back in CodigoEscolhido into the edit; `depois` then runs (a name
    // label reads the chosen client's name there).
    //   botaoCliente<TFormBusca>(EditCliente, [this] { LabelNome->setText(...); });
    //   botaoCaixa<TFormVerCaixa>(EditCaixa1);   // a text that is no number becomes "0"
    //   botaoProduto<TFormLcPro>(EditProduto);
    template <class Seletor>
    QPushButton* botaoCliente(QLineEdit* codigo, std::function<void()> depois = {}) {
        return botaoSeletor(abreModal<Seletor>, codigo, Escolha::Texto, std::move(depois));
    }
    template <class Seletor> QPushButton* botaoCaixa(QLineEdit* caixa) {
        return botaoSeletor(abreModal<Seletor>, caixa, Escolha::NumeroOuZero, {});
    }
    template <class Seletor>
    QPushButton* botaoProduto(QLineEdit* produto, std::function<void()> depois = {}) {
        return botaoSeletor(abreModal<Seletor>, produto, Escolha::Texto, std::move(depois));
    }

    // --- values of the fields, for the steps (after the checks)
    QDate data(const DateEdit* campo) const;
    QString texto(const DateEdit* campo) const; // as typed, for captions
    qint64 inteiro(const QLineEdit* campo) const;
    double real(const QLineEdit* campo) const;
    // The period caption: the two dates as typed, joined by " A ".
    QString periodo(const DateEdit* primeira, const DateEdit* ultima) const;
    static QString periodo(const QString& primeira, const QString& ultima) {
        return ::periodo(primeira, ultima);
    }

    // --- the run

    // Selects the rows of one run, the dialog's way (one of the four steps
    // below), and hands over the copy the report prints.
    virtual std::shared_ptr<const report::ReportSource> selecionaLinhas() = 0;
    // Creates the report window over those rows and sets its captions.
    virtual std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) = 0;
    // Checks before the run, with "&Imprimir" still enabled: the number fields
    // (to "0" when they do not convert) and the dates (a bad one stops the
    // run). A dialog with checks of its own adds them and calls this one.
    virtual void verifica();

    // How a failed run is told: the rebuilt-query dialogs say
    // "|     Erro no relatório, verifique as datas     |"; the others show the
    // error's own text in the application's error box. ErroNasDatas: a date
    // that does not convert says "Erro em uma das datas" followed by the
    // conversion error and sends the focus to the first date; other errors go
    // to the error box.
    enum class Erros { CaixaDeErro, MensagemDeDatas, ErroNasDatas };
    void defineErros(Erros erros) { m_erros = erros; }
    // The few dialogs that stay open after printing.
    void defineFicaAberto(bool ficaAberto) { m_ficaAberto = ficaAberto; }

    // The progress of a scan at row recNo of recordCount. Most dialogs move the
    // bar only when there are more than two rows; the others say so here.
    void mostraProgresso(int recNo, int recordCount);
    void defineProgressoComPoucasLinhas(bool move) { m_progressoComPoucasLinhas = move; }

    // --- selecting the rows: the four ways

    // Opens a table or row set for the dialog's life (on creation); closed when
    // the dialog closes unless it was open already.
    void abreTabela(Dataset& tabela);
    // Filtered table: the filter text on the table (opened when closed), first row.
    std::shared_ptr<report::MemorySource> filtraTabela(Dataset& tabela, const QString& filtro);
    // The same filter for a source the dialog goes on to copy or read: its rows
    // are not copied for a report that will not print them.
    void aplicaFiltro(Dataset& tabela, const QString& filtro);
    // Rebuilt query: the query's SQL replaced by the lines and opened, the
    // parameters bound (values typed by the user never go into the SQL text).
    std::shared_ptr<report::MemorySource> refazConsulta(Query& consulta, const QStringList& sql,
                                                        const QVariantMap& parametros = {});
    // Copied rows: the row set emptied, the source scanned from its first row;
    // `copia` runs on each source row and adds the rows that pass
    // (acrescentaLinha). The bar moves after each row or once at the end. The
    // row set's sort field orders the rows once the copy is done; rows of
    // equal value stay in the order they were copied.
    enum class Avanco { PorLinha, NoFim, Nenhum };
    std::shared_ptr<report::MemorySource>
    copiaLinhas(Dataset& origem, MemTable& destino,
                const std::function<void(const Dataset& origem, MemTable& destino)>& copia,
                Avanco avanco = Avanco::PorLinha);
    // Whole table: opened when closed, in the given sort order (put back on close).
    std::shared_ptr<report::MemorySource> tabelaInteira(Dataset& tabela, const QString& ordem = {});
    // A sort order for a shared table, put back when the dialog closes.
    void ordenaTabela(Dataset& tabela, const QString& ordem);

private:
    enum class Escolha { Texto, NumeroOuZero };
    template <class Seletor> static void abreModal(QWidget* pai) {
        Seletor seletor(pai);
        exibeModal(seletor);
    }
    QPushButton* botaoSeletor(void (*abre)(QWidget*), QLineEdit* destino, Escolha escolha,
                              std::function<void()> depois);

    struct Arrumacao {
        QPointer<Dataset> tabela;
        bool abriu = false;
        bool filtrou = false;
        bool ordenou = false;
        QString ordemOriginal;
    };
    Arrumacao& arrumacao(Dataset& tabela);
    void abrePelaArrumacao(Dataset& tabela);
    // Puts the shared tables back as the dialog found them.
    void arrumaTabelas(bool mostraErros);
    bool executa(const std::function<void()>& passo);
    void encadeiaEnter();

    QBoxLayout* m_corpo = nullptr;
    QButtonGroup* m_opcoes = nullptr;
    EnterChain* m_enter = nullptr;
    std::vector<QPointer<QWidget>> m_campos;
    std::vector<QPointer<QWidget>> m_paraImprimir;
    std::vector<std::pair<QPointer<QLineEdit>, Numero>> m_numeros;
    std::vector<QPointer<DateEdit>> m_datas;
    std::vector<Arrumacao> m_arrumacoes;
    Erros m_erros = Erros::CaixaDeErro;
    bool m_ficaAberto = false;
    bool m_progressoComPoucasLinhas = false;
    bool m_enterEncadeado = false;
};
