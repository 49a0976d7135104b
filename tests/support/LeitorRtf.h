#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cctype>

// Reads the text of an RTF document back, independently of the program's writer:
// paragraphs become lines; \uN, \'hh and escaped symbols become their characters;
// the font table and other destinations are skipped. Enough to check that a saved
// document holds the lines it should, not a general RTF reader.
inline QStringList linhasDoRtf(const QByteArray& rtf) {
    QStringList linhas;
    QString atual;
    int pularGrupoAte = -1; // depth of a destination being skipped
    int profundidade = 0;
    int fallbacksPorUnicode = 1;
    int fallbacksPendentes = 0;
    QStringDecoder cp1252("windows-1252");

    auto emTexto = [&] { return pularGrupoAte < 0; };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            ++profundidade;
            // {\fonttbl ...}, {\colortbl ...}, {\* ...}: not body text.
            const QByteArray resto = rtf.mid(i + 1, 12);
            if (emTexto() && (resto.startsWith("\\fonttbl") || resto.startsWith("\\colortbl") ||
                              resto.startsWith("\\stylesheet") || resto.startsWith("\\info") ||
                              resto.startsWith("\\*")))
                pularGrupoAte = profundidade;
            continue;
        }
        if (c == '}') {
            if (pularGrupoAte == profundidade)
                pularGrupoAte = -1;
            --profundidade;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            if (fallbacksPendentes > 0) {
                --fallbacksPendentes;
                continue;
            }
            if (emTexto())
                atual += QLatin1Char(c);
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= rtf.size())
            break;
        const char s = rtf.at(i);
        if (s == '\\' || s == '{' || s == '}') {
            if (emTexto())
                atual += QLatin1Char(s);
            continue;
        }
        if (s == '\'') {
            const QByteArray byte = QByteArray::fromHex(rtf.mid(i + 1, 2));
            i += 2;
            if (emTexto())
                atual += cp1252(byte);
            continue;
        }
        QByteArray palavra;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(i))))
            palavra += rtf.at(i++);
        QByteArray numero;
        if (i < rtf.size() && rtf.at(i) == '-')
            numero += rtf.at(i++);
        while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf.at(i))))
            numero += rtf.at(i++);
        // The blank that ends a control word belongs to it; any other character
        // is read again as text.
        if (i < rtf.size() && rtf.at(i) != ' ')
            --i;
        if (!emTexto())
            continue;
        if (palavra == "par") {
            linhas.append(atual);
            atual.clear();
        } else if (palavra == "tab") {
            atual += QLatin1Char('\t');
        } else if (palavra == "uc") {
            fallbacksPorUnicode = numero.toInt();
        } else if (palavra == "u") {
            int codigo = numero.toInt();
            if (codigo < 0)
                codigo += 65536;
            atual += QChar(static_cast<char16_t>(codigo));
            fallbacksPendentes = fallbacksPorUnicode;
        }
    }
    if (!atual.isEmpty())
        linhas.append(atual);
    return linhas;
}
