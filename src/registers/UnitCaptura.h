#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>

class PictureView;
class QLineEdit;
class QPushButton;

// The professionals' pictures live in FOTOS of the pictures database, one row
// per professional, keyed by the professional's code + 1000000 written with the
// mask "000000" (code 5: "1000005"), as a bitmap of 183 x 165 pixels.
QString chaveDaFoto(qint64 codigoProfissional);
inline constexpr QSize kTamanhoFoto{183, 165};

// "Captura Imagem": takes a professional's picture from a JPEG or BMP file. The
// opener puts the picture key into EditChave. "Localiza imagem" only shows the
// chosen file; the stored picture is replaced when "Confirmar" stores the new
// one, in one transaction, so cancelling at any point keeps the old picture and
// a key never gets a second row.
class TFormCaptura : public QDialog {
    Q_OBJECT
public:
    explicit TFormCaptura(QWidget* parent = nullptr);

    QLineEdit* EditChave = nullptr;
    PictureView* Previa = nullptr; // 177 x 165, the chosen picture reduced
    QPushButton* BotaoLocaliza = nullptr;
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoFechar = nullptr;

    // The picture chosen and not stored yet; null while none was chosen.
    const QImage& imagemEscolhida() const { return m_imagem; }

    // The bitmap stored for a picture: 183 x 165, the picture reduced (or
    // enlarged) to fit with its proportions kept, centred on white.
    static QImage fotoDe(const QImage& imagem);

public slots:
    void BotaoLocalizaClick();
    // Stores the chosen picture under the key and closes; without a chosen
    // picture it only closes.
    void BotaoConfirmarClick();
    void BotaoFecharClick();

private:
    void montaTela();
    bool grava(const QImage& foto, QString* erro);

    QImage m_imagem;
};
