#include "support/RespostasModais.h"

#include "support/LeitorPlanilha.h"

#include "platform/report/ReportPreview.h"

RespostasModais& RespostasModais::instancia() {
    static RespostasModais r;
    return r;
}

void RespostasModais::responde(std::function<void(QDialog&)> acao) {
    m_fila.push_back(std::move(acao));
}

void RespostasModais::fecha(int resultado) {
    responde([resultado](QDialog& d) { d.done(resultado); });
}

void RespostasModais::limpa() {
    m_fila.clear();
    m_exibidos.clear();
}

void RespostasModais::atende(QDialog& dialogo) {
    m_exibidos.append(
        {QString::fromLatin1(dialogo.metaObject()->className()), dialogo.windowTitle()});
    if (m_fila.empty()) {
        ADD_FAILURE() << "janela modal sem resposta: " << dialogo.metaObject()->className() << " \""
                      << dialogo.windowTitle().toStdString() << "\"";
        dialogo.reject();
        return;
    }
    // Every report a test previews is also saved as a spreadsheet and read
    // back: its amounts and dates must be numbers and dates there.
    if (const auto* previa = qobject_cast<report::ReportPreview*>(&dialogo))
        verificaPlanilhaDoRelatorio(previa->document());
    auto acao = std::move(m_fila.front());
    m_fila.pop_front();
    acao(dialogo);
}
