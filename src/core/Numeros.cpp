#include "core/Numeros.h"

#include "core/ErroConversao.h"

#include <QList>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The decimal digits of |valor| rounded half away from zero to `casas` decimals.
// The value is first taken to 15 significant digits, the precision a double
// holds, so that 2.675 (stored as 2.67499999...) rounds as the 2,675 it stands for.
struct Decimal {
    std::string inteiros; // without leading zeros; empty for zero
    std::string decimais; // exactly `casas` digits
    bool zero() const {
        return inteiros.find_first_not_of('0') == std::string::npos &&
               decimais.find_first_not_of('0') == std::string::npos;
    }
};

Decimal decimalArredondado(double valor, int casas) {
    constexpr int significativos = 15;
    Decimal d;
    const double absoluto = std::fabs(valor);
    if (absoluto == 0.0) {
        d.decimais.assign(static_cast<size_t>(casas), '0');
        return d;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significativos - 1, absoluto);
    const std::string texto(buffer);
    std::string mantissa;
    for (char c : texto.substr(0, texto.find('e')))
        if (c >= '0' && c <= '9')
            mantissa += c;
    const int expoente = std::stoi(texto.substr(texto.find('e') + 1));

    // Digit i of the mantissa weighs 10^(expoente - i).
    auto digito = [&](int peso) {
        const int i = expoente - peso;
        return (i >= 0 && i < significativos) ? mantissa[static_cast<size_t>(i)] : '0';
    };
    std::string digitos;
    for (int peso = std::max(expoente, 0); peso >= -casas; --peso)
        digitos += digito(peso);
    if (digito(-casas - 1) >= '5') {
        int i = static_cast<int>(digitos.size()) - 1;
        while (i >= 0 && digitos[static_cast<size_t>(i)] == '9')
            digitos[static_cast<size_t>(i--)] = '0';
        if (i >= 0)
            ++digitos[static_cast<size_t>(i)];
        else
            digitos.insert(digitos.begin(), '1');
    }
    const size_t corte = digitos.size() - static_cast<size_t>(casas);
    d.inteiros = digitos.substr(0, corte);
    d.decimais = digitos.substr(corte);
    d.inteiros.erase(0, std::min(d.inteiros.find_first_not_of('0'), d.inteiros.size()));
    return d;
}

struct Mascara {
    QString prefixo;
    QString sufixo;
    bool agrupa = false;
    int minInteiros = 0;
    int minDecimais = 0;
    int maxDecimais = 0;
    bool temDigitos = false;
};

bool ehDaParteNumerica(QChar c) {
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

Mascara interpreta(const QString& texto) {
    Mascara m;
    int inicio = 0;
    while (inicio < texto.size() && !ehDaParteNumerica(texto[inicio]))
        ++inicio;
    int fim = static_cast<int>(texto.size()) - 1;
    while (fim >= inicio && !ehDaParteNumerica(texto[fim]))
        --fim;
    m.prefixo = texto.left(inicio);
    m.sufixo = texto.mid(fim + 1);
    const QString numerica = texto.mid(inicio, fim - inicio + 1);

    const qsizetype ponto = numerica.indexOf(u'.');
    const QString parteInteira = ponto < 0 ? numerica : numerica.left(ponto);
    const QString parteDecimal = ponto < 0 ? QString() : numerica.mid(ponto + 1);

    m.agrupa = parteInteira.contains(u',');
    bool obrigatorio = false;
    for (QChar c : parteInteira) {
        if (c == u'0')
            obrigatorio = true;
        if ((c == u'0' || c == u'#')) {
            m.temDigitos = true;
            if (obrigatorio)
                ++m.minInteiros;
        }
    }
    for (QChar c : parteDecimal) {
        if (c == u'0' || c == u'#') {
            m.temDigitos = true;
            ++m.maxDecimais;
            if (c == u'0')
                m.minDecimais = m.maxDecimais;
        }
    }
    return m;
}

bool soDigitos(QStringView texto) {
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// "1234", "1.234", "12.345.678" (groups of three after each dot); empty is allowed.
std::optional<QString> digitosDaParteInteira(QStringView texto) {
    if (!texto.contains(u'.'))
        return soDigitos(texto) ? std::optional<QString>(texto.toString()) : std::nullopt;
    const auto grupos = texto.split(u'.');
    if (grupos.first().isEmpty() || grupos.first().size() > 3 || !soDigitos(grupos.first()))
        return std::nullopt;
    QString digitos = grupos.first().toString();
    for (qsizetype i = 1; i < grupos.size(); ++i) {
        if (grupos[i].size() != 3 || !soDigitos(grupos[i]))
            return std::nullopt;
        digitos += grupos[i];
    }
    return digitos;
}

} // namespace

std::optional<double> leNumero(const QString& texto) {
    QStringView resto = QStringView(texto).trimmed();
    bool negativo = false;
    if (!resto.isEmpty() && (resto.front() == u'-' || resto.front() == u'+')) {
        negativo = resto.front() == u'-';
        resto = resto.mid(1);
    }
    const qsizetype virgula = resto.indexOf(u',');
    const QStringView parteInteira = virgula < 0 ? resto : resto.left(virgula);
    const QStringView parteDecimal = virgula < 0 ? QStringView() : resto.mid(virgula + 1);
    const auto inteiros = digitosDaParteInteira(parteInteira);
    if (!inteiros || !soDigitos(parteDecimal) || (inteiros->isEmpty() && parteDecimal.isEmpty()))
        return std::nullopt;

    bool ok = false;
    const double valor =
        (*inteiros + u'.' + parteDecimal.toString() + u'0').toDouble(&ok); // C format
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return negativo ? -valor : valor;
}

double converteNumero(const QString& texto) {
    if (const auto valor = leNumero(texto))
        return *valor;
    throw ErroConversao(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
}

QString formataMascara(const QString& mascara, double valor, QChar separadorDecimal,
                       QChar separadorMilhar) {
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const Mascara m = interpreta(mascara);
    if (!m.temDigitos) // no picture at all: the value as it is
        return QString::number(valor, 'g', 15).replace(u'.', separadorDecimal);

    const Decimal d = decimalArredondado(valor, m.maxDecimais);
    QString inteiros = QString::fromStdString(d.inteiros);
    if (inteiros.size() < m.minInteiros)
        inteiros.prepend(QString(m.minInteiros - inteiros.size(), u'0'));
    if (m.agrupa)
        for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3)
            inteiros.insert(i, separadorMilhar);

    QString decimais = QString::fromStdString(d.decimais);
    while (decimais.size() > m.minDecimais && decimais.endsWith(u'0'))
        decimais.chop(1);

    QString resultado = m.prefixo + inteiros;
    if (!decimais.isEmpty())
        resultado += separadorDecimal + decimais;
    resultado += m.sufixo;
    if (valor < 0 && !d.zero())
        resultado.prepend(u'-');
    return resultado;
}

double arredondaCasas(double valor, int casas) {
    if (!std::isfinite(valor) || casas < 0)
        return valor;
    const Decimal d = decimalArredondado(valor, casas);
    const double absoluto =
        QString::fromStdString((d.inteiros.empty() ? "0" : d.inteiros) + "." + d.decimais + "0")
            .toDouble();
    return (valor < 0 && !d.zero()) ? -absoluto : absoluto;
}
