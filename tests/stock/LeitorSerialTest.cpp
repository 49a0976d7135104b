// The barcode reader on a serial port. How bytes become whole codes is checked
// at the scan assembler, with the times given by the test; over a
// pseudo-terminal (the test writes real bytes to the master side, the program
// reads the slave side as "COM1") the port, the window and the reader going
// away, with no timing of their own to check.

#include "BancoEstoque.h"

#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "core/Globais.h"
#include "platform/serial/BarcodeReader.h"
#include "platform/serial/SerialPort.h"
#include "stock/ProdutoDigitado.h"
#include "stock/UnitMovEst.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

#include <pty.h>
#include <unistd.h>

#include <functional>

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
    // The reader pulled out: its side of the line goes away.
    void desliga() {
        ::close(m_mestre);
        m_mestre = -1;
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

// Runs the event loop (the reader is read as bytes arrive) until the condition
// holds or the time is up.
bool esperaAte(const std::function<bool()>& condicao, int ms = 3000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao() && relogio.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condicao();
}

// Well past the time the reader holds a piece before taking it as a code.
constexpr int kDepoisDaEspera = int(ScanAssembler::brokenScanMs) + 150;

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

// Whole codes from what arrives and from the quiet, at the times given (ms).
TEST(JuntaLeitura, SoCodigosInteiros) {
    struct Passo {
        const char* bytes; // nullptr: the line has been quiet up to `quando`
        qint64 quando = 0;
    };
    const QByteArray ruido(255, '\x9c');
    const struct {
        const char* nome;
        QList<Passo> passos;
        QStringList codigos;
    } casos[] = {
        {"linha inteira", {{"7891234567895\r"}}, {"7891234567895"}},
        {"CR LF e brancos", {{" 789 \r\n"}}, {"789"}},
        {"duas leituras de uma vez", {{"111\r222\n"}}, {"111", "222"}},
        {"em dois pedaços", {{"789123", 0}, {"4567895\r", 60}}, {"7891234567895"}},
        // The first scan of a window, split by a pause: the reader has not yet
        // shown how it ends its codes, so the pause ends nothing.
        {"primeira leitura com pausa no meio",
         {{"789123", 0}, {nullptr, 150}, {nullptr, 600}, {"4567895\r", 700}},
         {"7891234567895"}},
        {"primeira leitura com pausa, sem olhar a linha no meio",
         {{"789123", 0}, {"4567895\r", 900}},
         {"7891234567895"}},
        {"pedaço antes da pausa não vale", {{"1\r"}, {"789123", 10}, {nullptr, 160}}, {"1"}},
        {"pedaço quebrado leva o resto da leitura",
         {{"1\r"}, {"789123", 10}, {nullptr, 160}, {"4567895\r", 300}, {"555\r", 2000}},
         {"1", "555"}},
        {"pedaço quebrado sem olhar a linha no meio",
         {{"1\r"}, {"789123", 10}, {"4567895\r", 300}},
         {"1"}},
        // Without line ends the first code needs a second of quiet; from then
        // on the reader's pause closes each code.
        {"sem fim de linha: um segundo fecha o primeiro código, a pausa os outros",
         {{"789123", 0},
          {"4567895", 60},
          {nullptr, 210},
          {nullptr, 1059},
          {nullptr, 1060},
          {"555", 3000},
          {nullptr, 3149},
          {nullptr, 3150}},
         {"7891234567895", "555"}},
        {"sem fim de linha: os bytes depois do silêncio começam outro código",
         {{"789", 0}, {"555", 1500}, {nullptr, 1650}},
         {"789", "555"}},
        {"mais longo que qualquer código", {{"789123456789512\r"}, {"12\r"}}, {"12"}},
        {"sem fim de linha e longo demais",
         {{"789123456789512"}, {nullptr, 1000}, {"12", 1500}, {nullptr, 2500}},
         {"12"}},
        {"caractere de controle",
         {{"78\x01"
           "9\r"}},
         {}},
        {"início e fim de texto em volta do código",
         {{"\x02"
           "7891234567895\x03\r"}},
         {"7891234567895"}},
        {"início e fim de texto, sem fim de linha",
         {{"\x02"
           "789\x03"},
          {nullptr, 1000}},
         {"789"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScanAssembler junta(kTamanhoCodigoProduto);
        QStringList lidos;
        for (const Passo& p : c.passos) {
            if (p.bytes)
                lidos << junta.feed(QByteArray(p.bytes), p.quando);
            else if (const std::optional<QString> codigo = junta.pause(p.quando))
                lidos << *codigo;
        }
        EXPECT_EQ(lidos, c.codigos);
    }

    // Noise, then a code sent right after it: the noise runs into the code.
    for (const char* fim : {"789\r", "789"}) {
        SCOPED_TRACE(fim);
        ScanAssembler junta(kTamanhoCodigoProduto);
        QStringList lidos = junta.feed(ruido + fim, 0);
        if (const std::optional<QString> codigo = junta.pause(ScanAssembler::brokenScanMs))
            lidos << *codigo;
        EXPECT_TRUE(lidos.isEmpty()) << lidos.join(u',').toStdString();
        // The next scan, a while later, is read whole.
        lidos = junta.feed(QByteArray("7891234567895\r"), 5000);
        EXPECT_EQ(lidos, QStringList{"7891234567895"});
    }
}

// When the reader must look at the line again: the time the quiet decides the
// piece waiting, and none while nothing waits for it.
TEST(JuntaLeitura, QuandoOSilencioDecide) {
    ScanAssembler junta(kTamanhoCodigoProduto);
    EXPECT_EQ(junta.decidedAt(), std::nullopt);
    junta.feed("789", 100);
    EXPECT_EQ(junta.decidedAt(), 100 + ScanAssembler::brokenScanMs);
    junta.feed("\r", 120);
    EXPECT_EQ(junta.decidedAt(), std::nullopt);
    junta.feed("12", 500);
    EXPECT_EQ(junta.decidedAt(), 500 + ScanAssembler::pauseMs);
    EXPECT_EQ(junta.pause(500 + ScanAssembler::pauseMs), std::nullopt);
    // The broken scan is dropped up to its end: the next bytes decide that.
    EXPECT_EQ(junta.decidedAt(), std::nullopt);
    EXPECT_TRUE(junta.pending());
}

TEST_F(LeitorSerialTest, LeitorDaPortaEntregaCodigosInteiros) {
    BarcodeReader leitor(kTamanhoCodigoProduto);
    QStringList lidos;
    bool perdido = false;
    QObject::connect(&leitor, &BarcodeReader::scanned, [&](const QString& c) { lidos << c; });
    QObject::connect(&leitor, &BarcodeReader::lost, [&] { perdido = true; });
    ASSERT_TRUE(leitor.open(QStringLiteral("COM1")));
    ASSERT_TRUE(leitor.configure(QStringLiteral("9600,0,8,1")));

    // A code with no line end is taken once the line has been quiet.
    m_porta.envia("555");
    ASSERT_TRUE(esperaAte([&] { return !lidos.isEmpty(); }, 5000));
    EXPECT_EQ(lidos, QStringList{"555"});

    // One character per byte, by its own code.
    lidos.clear();
    m_porta.envia(QByteArray("\xE7\r", 2));
    ASSERT_TRUE(esperaAte([&] { return !lidos.isEmpty(); }));
    EXPECT_EQ(lidos, QStringList{QStringLiteral("ç")});

    // The reader pulled out mid-scan: the piece is dropped, the port closed.
    lidos.clear();
    m_porta.envia("789123");
    esperaEventos(20);
    m_porta.desliga();
    ASSERT_TRUE(esperaAte([&] { return perdido; }));
    EXPECT_FALSE(leitor.isOpen());
    esperaEventos(kDepoisDaEspera);
    EXPECT_TRUE(lidos.isEmpty());
}

TEST_F(LeitorSerialTest, CodigoLidoVaiParaOProdutoEABuscaOAcha) {
    produto(QStringLiteral("7891234567895"), QStringLiteral("SHAMPOO NEUTRO"), 4, 20);
    TFormMovEst janela;
    mostra(janela);
    ASSERT_TRUE(janela.portaAberta());

    janela.EditHistorico->setFocus();
    m_porta.envia("7891234567895\r");
    ASSERT_TRUE(esperaAte([&] { return !janela.EditProduto->text().isEmpty(); }));
    EXPECT_EQ(janela.EditProduto->text(), QStringLiteral("7891234567895"));
    EXPECT_EQ(QApplication::focusWidget(), janela.EditProduto);

    pressionaEnter(janela.EditProduto);
    EXPECT_EQ(janela.LabelNome->text(), QStringLiteral("SHAMPOO NEUTRO"));
    EXPECT_EQ(respostas().pendentes(), 0);

    janela.reject();
    EXPECT_FALSE(janela.portaAberta());
}

// The reader pulled out in the middle of a scan: the half code is not taken,
// the window says the port is gone and no longer reports it open.
TEST_F(LeitorSerialTest, PortaQueSomeNoMeioDaLeitura) {
    TFormMovEst janela;
    mostra(janela);
    ASSERT_TRUE(janela.portaAberta());
    esperaMensagem(QStringLiteral("Porta Serial COM1 desconectada: o leitor de código de barras "
                                  "parou. Reconecte o leitor e abra esta janela outra vez."));
    m_porta.envia("789123");
    esperaEventos(20);
    m_porta.desliga();
    ASSERT_TRUE(esperaAte([&] { return respostas().pendentes() == 0; }));
    EXPECT_FALSE(janela.portaAberta());
    EXPECT_EQ(janela.EditProduto->text(), QString());
    janela.reject();
}

TEST_F(LeitorSerialTest, LeitorDesligadoNaoAbrePorta) {
    LeitorSerial = QStringLiteral("N");
    TFormMovEst janela;
    mostra(janela);
    EXPECT_FALSE(janela.portaAberta());
    m_porta.envia("123\r");
    esperaEventos(100);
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
    // The window works on without the reader.
    produto(QStringLiteral("5"), QStringLiteral("LIXA"), 1, 2);
    janela.EditProduto->setFocus();
    digita(janela.EditProduto, QStringLiteral("5"));
    pressionaEnter(janela.EditProduto);
    EXPECT_EQ(janela.LabelNome->text(), QStringLiteral("LIXA"));
}
