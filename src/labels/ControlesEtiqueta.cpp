/*
 * Builders for the controls the label windows share, plus the preview step of the windows that
 * print a range of products. The code boxes and paper buttons are handed back through reference
 * parameters so the caller keeps them. previaDaFaixa later reads those same widgets to select the
 * products and the sheet.
 */
#include "labels/ControlesEtiqueta.h"

#include "core/JanelaRelatorio.h"
#include "data/UnitLogon.h"
#include "labels/ProdutosEtiqueta.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/ErrorBox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QLabel* cabecalhoEtiqueta(const QString& texto, QWidget* pai) {
    auto* cabecalho = new QLabel(texto, pai);
    QFont grande = cabecalho->font();
    grande.setPointSize(14);
    grande.setBold(true);
    cabecalho->setFont(grande);
    return cabecalho;
}

QHBoxLayout* faixaDeCodigos(QWidget* pai, QLineEdit*& de, QLineEdit*& ate) {
    de = new QLineEdit(pai);
    ate = new QLineEdit(pai);
    for (QLineEdit* caixa : {de, ate}) {
        caixa->setMaxLength(14);
        caixa->setMaximumWidth(140);
        regraDaCaixaDeCodigo(caixa);
    }
    // The boxes open on the first and last codes that faixaDeTodosOsProdutos reports, read through
    // withErrorBox like the preview below.
    withErrorBox([de, ate] {
        const auto [primeiro, ultimo] = faixaDeTodosOsProdutos(LOGON->Logon);
        de->setText(primeiro);
        ate->setText(ultimo);
    });
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Codigo"), pai));
    linha->addWidget(de);
    linha->addWidget(new QLabel(QStringLiteral("a"), pai));
    linha->addWidget(ate);
    linha->addStretch();
    return linha;
}

QGroupBox* tipoDePapel(QWidget* pai, QRadioButton*& carta, QRadioButton*& a4) {
    auto* papel = new QGroupBox(QStringLiteral("| Tipo de Papel |"), pai);
    carta = new QRadioButton(QStringLiteral("Folha Carta"), papel);
    a4 = new QRadioButton(QStringLiteral("Folha A4"), papel);
    auto* opcoes = new QHBoxLayout(papel);
    opcoes->addWidget(carta);
    opcoes->addWidget(a4);
    opcoes->addStretch();
    // The group is owned by the group box and keeps the two buttons exclusive; Carta starts
    // checked so a sheet is always chosen.
    auto* grupo = new QButtonGroup(papel);
    grupo->addButton(carta);
    grupo->addButton(a4);
    carta->setChecked(true);
    return papel;
}

bool previaDaFaixa(
    QWidget* pai, QLineEdit* de, QLineEdit* ate, const QRadioButton* a4,
    const std::function<std::unique_ptr<JanelaRelatorio>(const std::vector<ProdutoEtiqueta>&)>&
        monta) {
    // The flag is set only as the lambda's last step, so any step that does not complete leaves
    // the answer false.
    bool impresso = false;
    withErrorBox([&] {
        // The boxes are rewritten first, so the range that is queried is the one the operator then
        // sees.
        aplicaRegraDaCaixa(de);
        aplicaRegraDaCaixa(ate);
        const std::vector<ProdutoEtiqueta> produtos =
            produtosDaFaixa(LOGON->Logon, de->text(), ate->text());
        const std::unique_ptr<JanelaRelatorio> relatorio = monta(produtos);
        // The sheet is set on the built report before the preview; anything but A4 checked means
        // Letter.
        relatorio->QuickRep1.setPaper(a4->isChecked() ? report::Paper::A4 : report::Paper::Letter);
        report::preview(relatorio->QuickRep1, relatorio->zoom, pai,
                        avisoSemCodigoDeBarras(produtos));
        impresso = true;
    });
    return impresso;
}
