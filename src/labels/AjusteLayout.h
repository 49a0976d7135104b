#pragma once

#include "labels/LayoutEtiqueta.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

// The shape of the two layout windows: one box per line of a layout file, the
// defaults at first and the file's values over them, "Restaurar Padrão" puts
// the defaults back, "Confirmar" writes the boxes (whole numbers only) and
// closes, "Retornar" closes without writing.
class AjusteLayout : public QDialog {
    Q_OBJECT
public:
    ~AjusteLayout() override;

    QList<QLineEdit*> caixas; // in the order of the boxes' captions
    QPushButton* BotaoRestaurar = nullptr;
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void RestaurarClick();
    void ConfirmarClick();

protected:
    AjusteLayout(const QString& titulo, const QString& cabecalho, QList<CaixaLayout> definicao,
                 QString arquivo, QWidget* parent);

private:
    void leArquivo();

    QList<CaixaLayout> m_definicao;
    QString m_arquivo;
};
