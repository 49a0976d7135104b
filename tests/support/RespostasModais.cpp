#include "support/RespostasModais.h"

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
    m_exibidos.append({QString::fromLatin1(dialogo.metaObject()->className()),
                       dialogo.windowTitle()});
    if (m_fila.empty()) {
        ADD_FAILURE() << "janela modal sem resposta: " << dialogo.metaObject()->className()
                      << " \"" << dialogo.windowTitle().toStdString() << "\"";
        dialogo.reject();
        return;
    }
    auto acao = std::move(m_fila.front());
    m_fila.pop_front();
    acao(dialogo);
}
