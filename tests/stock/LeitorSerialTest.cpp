// The barcode reader on a serial port, over a pseudo-terminal: the test writes
// real bytes to the master side, the program reads the slave side as "COM1".

#include "BancoEstoque.h"

#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "core/Globais.h"
#include "platform/serial/SerialPort.h"
#include "stock/UnitMovEst.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// A pseudo-terminal pair; COM1 names its slave while it lives.
class PortaFalsa {
public:
    PortaFalsa() {
        if (openpty(&m_mestre, &m_escravo, nullptr, nullptr, nullptr) == 0)
            m_caminho = QString::fromLocal8Bit(ttyname(m_escravo));
        qputenv("VELUNE_COM1", m_caminho.toLocal8Bit());
    }
    ~PortaFalsa() {
        qunsetenv("VELUNE_COM1");
        if (m_mestre >= 0)
            ::close(m_mestre);
        if (m_escravo >= 0)
            ::close(m_escravo);
    }
    bool aberta() const { return !m_caminho.isEmpty(); }
    const QString& caminho() const { return m_caminho; }
    void envia(const QByteArray& bytes) const {
        ASSERT_EQ(::write(m_mestre, bytes.constData(), size_t(bytes.size())), bytes.size());
    }

private:
    int m_mestre = -1;
    int m_escravo = -1;
    QString m_caminho;
};

class LeitorSerialTest : public BancoEstoque {
protected:
    void SetUp() override {
        BancoEstoque::SetUp();
        ASSERT_TRUE(m_porta.aberta());
        PortaSerial = QStringLiteral("COM1");
        VelocidadeSerial = QStringLiteral("9600");
        ParidadeSerial = QStringLiteral("0");
        DadosSerial = QStringLiteral("8");
        ParadaSerial = QStringLiteral("1");
        LeitorSerial = QStringLiteral("S");
    }
    void TearDown() override {
        LeitorSerial = QStringLiteral("N");
        BancoEstoque::TearDown();
    }

    PortaFalsa m_porta;
};

} // namespace

TEST(LinhaSerial, TextoDaLinhaEPorta) {
    const auto linha = parseSerialLineSettings(QStringLiteral("2400,0,7,1"));
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->baudRate, 2400);
    EXPECT_EQ(linha->parity, QSerialPort::NoParity);
    EXPECT_EQ(linha->dataBits, QSerialPort::Data7);
    EXPECT_EQ(linha->stopBits, QSerialPort::OneStop);

    const struct {
        const char* texto;
        QSerialPort::Parity paridade;
    } paridades[] = {
        {"9600,1,8,1", QSerialPort::OddParity},  {"9600,2,8,1", QSerialPort::EvenParity},
        {"9600,3,8,1", QSerialPort::MarkParity}, {"9600,4,8,1", QSerialPort::SpaceParity},
        {"9600,e,8,2", QSerialPort::EvenParity}, {"9600, N ,8,1", QSerialPort::NoParity}};
    for (const auto& p : paridades) {
        const auto l = parseSerialLineSettings(QString::fromLatin1(p.texto));
        ASSERT_TRUE(l) << p.texto;
        EXPECT_EQ(l->parity, p.paridade) << p.texto;
    }
    for (const char* ruim :
         {"2400,X,9,1", "2400,0,7", "abc,0,7,1", "2400,5,7,1", "2400,0,4,1", "2400,0,7,3", ""})
        EXPECT_FALSE(parseSerialLineSettings(QString::fromLatin1(ruim))) << ruim;

    qunsetenv("VELUNE_COM3");
    EXPECT_EQ(serialDevicePath(QStringLiteral("COM3")), QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(serialDevicePath(QStringLiteral("com1")), QStringLiteral("/dev/ttyS0"));
    qputenv("VELUNE_COM3", "/dev/ttyUSB0");
    EXPECT_EQ(serialDevicePath(QStringLiteral("COM3")), QStringLiteral("/dev/ttyUSB0"));
    qunsetenv("VELUNE_COM3");
    EXPECT_EQ(serialDevicePath(QStringLiteral("/dev/ttyACM0")), QStringLiteral("/dev/ttyACM0"));
}

TEST_F(LeitorSerialTest, LeiturasDaPorta) {
    SerialPort porta;
    ASSERT_TRUE(porta.open(QStringLiteral("COM1")));
    ASSERT_TRUE(porta.configure(QStringLiteral("9600,0,8,1")));
    EXPECT_TRUE(porta.read().isEmpty());

    // One character per byte, by its own code.
    m_porta.envia(QByteArray("\xE7", 1));
    EXPECT_EQ(serialBytesToText(porta.read()), QStringLiteral("ç"));

    // At most 255 bytes a read; the rest waits for the next.
    m_porta.envia(QByteArray(300, 'A'));
    EXPECT_EQ(porta.read().size(), 255);
    EXPECT_EQ(porta.read().size(), 45);
    EXPECT_TRUE(porta.read().isEmpty());

    // Two bursts 5 ms apart make one read. Both are sent before the read
    // starts, so that a busy machine's scheduling cannot stretch the gap the
    // test means to leave between them past the reader's 20 ms.
    m_porta.envia("78912");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    m_porta.envia("34567895\r");
    const QByteArray lido = porta.read();
    EXPECT_EQ(lido, QByteArray("7891234567895\r"));

    // The second burst arrives while the read is under way: the read waits
    // for it. A machine too busy to send it within the reader's 20 ms gets
    // another try.
    QByteArray junto;
    for (int tentativa = 0; tentativa < 3 && junto != "7891234567895\r"; ++tentativa) {
        m_porta.envia("78912");
        std::thread segunda([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            m_porta.envia("34567895\r");
        });
        junto = porta.read();
        segunda.join();
        while (!porta.read().isEmpty()) {
        }
    }
    EXPECT_EQ(junto, QByteArray("7891234567895\r"));
    porta.close();
    EXPECT_FALSE(porta.isOpen());
}

TEST_F(LeitorSerialTest, CodigoLidoVaiParaOProdutoEABuscaOAcha) {
    produto(QStringLiteral("7891234567895"), QStringLiteral("SHAMPOO NEUTRO"), 4, 20);
    TFormMovEst janela;
    mostra(janela);
    ASSERT_TRUE(janela.portaAberta());
    EXPECT_TRUE(janela.TimerLeitor->isActive());
    EXPECT_EQ(janela.TimerLeitor->interval(), 1000);

    janela.EditHistorico->setFocus();
    m_porta.envia("7891234567895\r");
    janela.TimerLeitorTimer();
    EXPECT_EQ(janela.EditProduto->text().size(), 14);
    EXPECT_EQ(QApplication::focusWidget(), janela.EditProduto);
    // Nothing more to read: the field keeps what it has.
    janela.TimerLeitorTimer();
    EXPECT_EQ(janela.EditProduto->text(), QStringLiteral("7891234567895\r"));

    pressionaEnter(janela.EditProduto);
    EXPECT_EQ(janela.EditProduto->text(), QStringLiteral("7891234567895"));
    EXPECT_EQ(janela.LabelNome->text(), QStringLiteral("SHAMPOO NEUTRO"));
    EXPECT_EQ(respostas().pendentes(), 0);

    janela.reject();
    EXPECT_FALSE(janela.portaAberta());
    EXPECT_FALSE(janela.TimerLeitor->isActive());
}

TEST_F(LeitorSerialTest, LeitorDesligadoNaoAbrePorta) {
    LeitorSerial = QStringLiteral("N");
    TFormMovEst janela;
    mostra(janela);
    EXPECT_FALSE(janela.portaAberta());
    EXPECT_FALSE(janela.TimerLeitor->isActive());
    m_porta.envia("123\r");
    janela.TimerLeitorTimer();
    EXPECT_EQ(janela.EditProduto->text(), QString());
}

TEST_F(LeitorSerialTest, PortaIndisponivelOuRecusadaDeixaAJanelaSemLeitor) {
    qputenv("VELUNE_COM1", "/nao/existe/ttyS0");
    {
        esperaMensagem(QStringLiteral("Porta Serial COM1 não disponível. configure os paramentros "
                                      "da porta serial"));
        TFormMovEst janela;
        mostra(janela);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_FALSE(janela.portaAberta());
        EXPECT_FALSE(janela.TimerLeitor->isActive());
    }
    qputenv("VELUNE_COM1", m_porta.caminho().toLocal8Bit());
    VelocidadeSerial = QStringLiteral("2400");
    ParidadeSerial = QStringLiteral("X");
    DadosSerial = QStringLiteral("9");
    esperaMensagem(QStringLiteral("Não é permitido configurar os parametros da Porta2400,X,9,1 "
                                  "Erro: %1")
                       .arg(int(QSerialPort::UnsupportedOperationError)));
    TFormMovEst janela;
    mostra(janela);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_FALSE(janela.portaAberta());
    EXPECT_FALSE(janela.TimerLeitor->isActive());
    // The window works on without the reader.
    produto(QStringLiteral("5"), QStringLiteral("LIXA"), 1, 2);
    janela.EditProduto->setFocus();
    digita(janela.EditProduto, QStringLiteral("5"));
    pressionaEnter(janela.EditProduto);
    EXPECT_EQ(janela.LabelNome->text(), QStringLiteral("LIXA"));
}
