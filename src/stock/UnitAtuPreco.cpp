/*
 * Builds the price update window: a group combo filled once from TabTipos, and two matching
 * frames, one for sale values and one for costs, each with a percent box and its own Confirma.
 * Each Confirma parses its percent and passes the kind of price, the chosen group and the percent
 * to atualizaPrecos on the logon connection. If the update fails, the reason from
 * EstoqueNaoGravado is shown. If it succeeds, a done message appears, then a list of the products
 * that kept their old value.
 */
#include "stock/UnitAtuPreco.h"

#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/UpperCaseEdit.h"
#include "stock/GravaEstoque.h"
#include "stock/Grupos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Runs the update of one frame and tells the operator how it went.
void atualiza(PrecoAtualizado qual, const QComboBox& grupo, const QLineEdit& percentual,
              const QString& feito) {
    // A percent that is no number does nothing, without a word.
    const std::optional<double> p = leNumero(percentual.text().trimmed());
    // The update is skipped when leNumero finds no number in the trimmed text.
    if (!p)
        return;
    QList<PrecoMantido> mantidos;
    try {
        // grupoEscolhido turns the combo's selection into the group passed to atualizaPrecos.
        mantidos = atualizaPrecos(LOGON->Logon, qual, grupoEscolhido(grupo), *p);
    } catch (const EstoqueNaoGravado& erro) {
        // On a failure only the reason is shown; the done message is not.
        Mensagem(kAtencao, erro.motivo(), QStringLiteral("1"));
        return;
    }
    Mensagem(kAtencao, feito, QStringLiteral("1"));
    // The done message always comes first; the list of kept products follows only when there is at
    // least one.
    if (mantidos.isEmpty())
        return;
    QString lista;
    // Each kept product adds its own line in the form "codigo - nome".
    for (const PrecoMantido& m : mantidos)
        lista += QStringLiteral("\n") + m.codigo + QStringLiteral(" - ") + m.nome;
    Mensagem(kAtencao,
             QStringLiteral("Estes produtos mantiveram o valor anterior: o novo valor passaria "
                            "de 1.000.000.000,00.") +
                 lista,
             QStringLiteral("1"));
}

} // namespace

TFormAtuPreco::TFormAtuPreco(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAtuPreco"));
    setWindowTitle(QStringLiteral("Atualiza Preços  (Custos/Vendas)"));
    montaTela();
    Table& tipos = Tabela->TabTipos;
    // TabTipos stays open only while the combo is filled. The close sits outside withErrorBox, so
    // it runs even when the open or the fill fails.
    withErrorBox([&] {
        tipos.open();
        preencheGrupos(*ComboGrupo, tipos);
    });
    tipos.close();
}

TFormAtuPreco::~TFormAtuPreco() = default;

void TFormAtuPreco::montaTela() {
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(14, 12, 14, 10);
    corpo->setSpacing(10);

    auto* quadroGrupo = new QGroupBox(QStringLiteral("| Selecione o Grupo |"), this);
    auto* linhaGrupo = new QHBoxLayout(quadroGrupo);
    ComboGrupo = new QComboBox(quadroGrupo);
    ComboGrupo->setMinimumWidth(280);
    linhaGrupo->addWidget(ComboGrupo);
    linhaGrupo->addStretch();
    corpo->addWidget(quadroGrupo);

    auto* enter = new EnterChain(this);
    // The frame builder writes the new percent box and button into the caller's pointers by
    // reference, so EditVenda and BotaoConfirmaVenda, or the cost pair, are set once the call
    // returns. Enter in the percent box goes to that frame's Confirma.
    const auto quadro = [&](const QString& titulo, QLineEdit*& percentual, QPushButton*& confirma) {
        auto* q = new QGroupBox(titulo, this);
        auto* linha = new QHBoxLayout(q);
        // The percent starts at "0", and its box uses a decimal comma.
        percentual = new QLineEdit(QStringLiteral("0"), q);
        percentual->setAlignment(Qt::AlignRight);
        percentual->setFixedWidth(percentual->fontMetrics().averageCharWidth() * 10 + 16);
        makeDecimalCommaEdit(percentual);
        confirma = new QPushButton(pictogram(Pictogram::Percent, PictogramBadge::Check),
                                   QStringLiteral("Confirma"), q);
        auto* rotulo = new QLabel(QStringLiteral("Entre com o percentual"), q);
        rotulo->setBuddy(percentual);
        linha->addWidget(rotulo);
        linha->addWidget(percentual);
        linha->addWidget(new QLabel(QStringLiteral("%"), q));
        linha->addStretch();
        linha->addWidget(confirma);
        enter->link(percentual, confirma);
        corpo->addWidget(q);
    };
    quadro(QStringLiteral("| Atualiza Preços de Vendas |"), EditVenda, BotaoConfirmaVenda);
    quadro(QStringLiteral("| Atualiza Preços de Custo |"), EditCusto, BotaoConfirmaCusto);

    auto* botoes = new QHBoxLayout;
    BotaoRetorna = new QPushButton(pictogram(Pictogram::Exit), QStringLiteral("Retorna"), this);
    BotaoRetorna->setMinimumWidth(110);
    botoes->addStretch();
    botoes->addWidget(BotaoRetorna);
    corpo->addLayout(botoes);

    connect(BotaoConfirmaVenda, &QPushButton::clicked, this,
            &TFormAtuPreco::BotaoConfirmaVendaClick);
    connect(BotaoConfirmaCusto, &QPushButton::clicked, this,
            &TFormAtuPreco::BotaoConfirmaCustoClick);
    connect(BotaoRetorna, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 300);
}

// Sale values use the percent typed in the sale frame; the group combo is shared by both frames.
void TFormAtuPreco::BotaoConfirmaVendaClick() {
    atualiza(PrecoAtualizado::Venda, *ComboGrupo, *EditVenda,
             QStringLiteral("|      Preços de Vendas Atualizados         |"));
}

// Costs use the percent typed in the cost frame, under the same group selection.
void TFormAtuPreco::BotaoConfirmaCustoClick() {
    atualiza(PrecoAtualizado::Custo, *ComboGrupo, *EditCusto,
             QStringLiteral("|      Preços de Custos Atualizados         |"));
}
