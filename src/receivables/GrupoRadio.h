#pragma once

#include <QDate>
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A radio group of a report dialog ("| Ordem Impressão |", the status "Opção"):
// its items top to bottom, the checked one known by its index.
class GrupoRadio : public QGroupBox {
    Q_OBJECT
public:
    GrupoRadio(const QString& titulo, const QStringList& itens, int indice, QWidget* parent);

    int indice() const;
    void defineIndice(int indice);

private:
    QButtonGroup* m_botoes = nullptr;
};

// The status choice of the title listings: "So em aberto" (0), "Baixados" (1),
// "Todos" (2).
inline const QStringList kItensSituacao = {QStringLiteral("So em aberto"),
                                           QStringLiteral("Baixados"), QStringLiteral("Todos")};
// Whether a title settled on `baixa` (invalid when open) passes the status choice.
bool passaSituacao(int indice, const QDate& baixa);
