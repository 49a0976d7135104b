/*
 * Finds the class, struct and union types defined at namespace scope in C++ source text and
 * reports the names defined in more than one file. tokens turns text into a flat list of
 * identifiers, "::", single marks and placeholders for literals and numbers, dropping comments and
 * preprocessor lines. tiposDefinidos walks that list with a stack of brace scopes, so it can tell
 * namespace scope from class, function or anonymous-namespace bodies and qualify each name.
 * tiposRepetidos runs it over every .h and .cpp file under a folder and keeps the names found in
 * two or more files.
 */
#include "TiposDoPrograma.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace {

// Numbers become "<numero>". linha is the 1-based line where the token starts, and it becomes the
// reported line of a definition.
struct Token {
    std::string texto; // an identifier, "::", "<texto>" for a literal, or one mark
    int linha = 0;
};

// The unsigned char cast keeps bytes above 127 out of the undefined range of isalpha.
// tiposDefinidos also tests a token's first character with this, so "<texto>" and "<numero>" never
// pass as names.
bool comecaNome(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool continuaNome(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text as tokens, without comments, literals' contents and preprocessor
// lines.
std::vector<Token> tokens(const std::string& t) {
    std::vector<Token> saida;
    int linha = 1;
    // Stays true only until the first non-space character of a line, so '#' counts as a directive
    // only there.
    bool inicioDeLinha = true;
    const size_t n = t.size();
    size_t i = 0;
    // Moves i up to ate (never past n) and counts each newline it passes, so skipped comments and
    // literals keep later line numbers right.
    auto avanca = [&](size_t ate) {
        for (; i < ate && i < n; ++i)
            if (t[i] == '\n')
                ++linha;
    };
    while (i < n) {
        const char c = t[i];
        if (c == '\n') {
            ++linha;
            ++i;
            inicioDeLinha = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#' && inicioDeLinha) {
            // A directive runs to the end of the line, continued by a backslash.
            while (i < n && t[i] != '\n') {
                if (t[i] == '\\' && i + 1 < n && t[i + 1] == '\n') {
                    ++linha;
                    ++i;
                } else if (t[i] == '/' && i + 1 < n && t[i + 1] == '*') {
                    const size_t fim = t.find("*/", i + 2);
                    avanca(fim == std::string::npos ? n : fim + 1);
                }
                ++i;
            }
            continue;
        }
        inicioDeLinha = false;
        // The newline is left for the next pass, which counts it and sets inicioDeLinha.
        if (c == '/' && i + 1 < n && t[i + 1] == '/') {
            while (i < n && t[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && t[i + 1] == '*') {
            const size_t fim = t.find("*/", i + 2);
            avanca(fim == std::string::npos ? n : fim + 2);
            continue;
        }
        if (comecaNome(c)) {
            size_t fim = i;
            while (fim < n && continuaNome(t[fim]))
                ++fim;
            const std::string nome = t.substr(i, fim - i);
            const bool prefixoDeTexto =
                nome == "R" || nome == "u8R" || nome == "uR" || nome == "UR" || nome == "LR";
            // The delimiter sits between the quote and "(": for R"x(a"b)x" the closing mark is )x"
            // and the whole literal becomes one "<texto>" token, even if it contains quotes or
            // braces.
            if (prefixoDeTexto && fim < n && t[fim] == '"') {
                // R"marca( ... )marca"
                const size_t abre = t.find('(', fim);
                const std::string marca = ")" + t.substr(fim + 1, abre - fim - 1) + "\"";
                const size_t fecha = t.find(marca, abre);
                saida.push_back({"<texto>", linha});
                avanca(fecha == std::string::npos ? n : fecha + marca.size());
                continue;
            }
            // Only the prefix is dropped; the next pass reads the quoted literal as usual.
            if ((nome == "u8" || nome == "u" || nome == "U" || nome == "L") && fim < n &&
                (t[fim] == '"' || t[fim] == '\'')) {
                i = fim; // the literal follows
                continue;
            }
            saida.push_back({nome, linha});
            i = fim;
            continue;
        }
        // A sign counts only right after e or E, so 1.5e-3f is one token.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // Digits, digit separators (1'000), exponents, suffixes.
            while (i < n &&
                   (continuaNome(t[i]) || t[i] == '.' || t[i] == '\'' ||
                    ((t[i] == '+' || t[i] == '-') && (t[i - 1] == 'e' || t[i - 1] == 'E'))))
                ++i;
            saida.push_back({"<numero>", linha});
            continue;
        }
        // A backslash skips the character after it, so "a\"b" ends at its real closing quote. An
        // unclosed literal stops at the newline, and i = j + 1 steps past the closing quote.
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < n && t[j] != c && t[j] != '\n')
                j += t[j] == '\\' ? 2 : 1;
            saida.push_back({"<texto>", linha});
            i = j + 1;
            continue;
        }
        if (c == ':' && i + 1 < n && t[i + 1] == ':') {
            saida.push_back({"::", linha});
            i += 2;
            continue;
        }
        // Each other character is its own token, so ">>" gives two ">" tokens, which lets
        // depoisDoPar close nested template arguments.
        saida.push_back({std::string(1, c), linha});
        ++i;
    }
    return saida;
}

// Nomeado marks named namespaces and extern "C" blocks, Anonimo unnamed namespaces, and Outro any
// other brace.
enum class Escopo { Nomeado, Anonimo, Outro };

struct Nivel {
    Escopo tipo;
    std::string nome; // of a named namespace; empty for extern "C"
};

// From `i` on an opening mark, the index just past its balanced closing one.
size_t depoisDoPar(const std::vector<Token>& tk, size_t i, const char* abre, const char* fecha) {
    // Depth counts nested pairs, so "[[x]]" closes at its second "]". An unbalanced list gives
    // tk.size().
    int profundidade = 0;
    for (; i < tk.size(); ++i) {
        if (tk[i].texto == abre)
            ++profundidade;
        else if (tk[i].texto == fecha && --profundidade == 0)
            return i + 1;
    }
    return tk.size();
}

} // namespace

// Only types whose enclosing scopes are all Nomeado are reported: namespace a::b { struct C : D
// {}; } gives "a::b::C", while a struct in an unnamed namespace or inside a class is skipped.
std::vector<DefinicaoDeTipo> tiposDefinidos(const std::string& texto) {
    const std::vector<Token> tk = tokens(texto);
    std::vector<DefinicaoDeTipo> definidos;
    std::vector<Nivel> pilha;
    // What the next "{" opens, when the tokens before it said.
    std::optional<Nivel> proximo;
    // An empty stack is global scope and counts as namespace scope.
    auto noEscopoDeNamespace = [&] {
        return std::all_of(pilha.begin(), pilha.end(),
                           [](const Nivel& n) { return n.tipo == Escopo::Nomeado; });
    };
    auto qualificado = [&](const std::string& nome) {
        std::string q;
        for (const Nivel& n : pilha)
            if (!n.nome.empty())
                q += n.nome + "::";
        return q + nome;
    };
    for (size_t i = 0; i < tk.size(); ++i) {
        const std::string& t = tk[i].texto;
        if (t == "{") {
            // A "{" with nothing pending (function body, enum body, initializer) opens an Outro
            // scope. A "}" on an empty stack is ignored.
            pilha.push_back(proximo.value_or(Nivel{Escopo::Outro, {}}));
            proximo.reset();
        } else if (t == "}") {
            if (!pilha.empty())
                pilha.pop_back();
        } else if (t == ";") {
            // A declaration ending in ";" drops any pending scope so it cannot reach a later "{".
            proximo.reset();
        } else if (t == "extern" && i + 2 < tk.size() && tk[i + 1].texto == "<texto>" &&
                   tk[i + 2].texto == "{") {
            // The ++i skips the literal, and the next step pushes this level; its empty name adds
            // no qualifier.
            proximo = Nivel{Escopo::Nomeado, {}};
            ++i;
        } else if (t == "namespace") {
            std::string nome;
            size_t j = i + 1;
            // namespace a::inline b { gives "a::b". An alias (stops at "=") or a using-directive
            // (stops at ";") sets no pending scope.
            for (; j < tk.size() && tk[j].texto != "{" && tk[j].texto != "=" && tk[j].texto != ";";
                 ++j) {
                const std::string& parte = tk[j].texto;
                if (parte == "[")
                    j = depoisDoPar(tk, j, "[", "]") - 1;
                else if (parte == "::")
                    nome += "::";
                else if (parte != "inline")
                    nome += parte;
            }
            if (j < tk.size() && tk[j].texto == "{")
                proximo = Nivel{nome.empty() ? Escopo::Anonimo : Escopo::Nomeado, nome};
            // Set to j - 1 so the loop's ++i lands on the stopping token and handles it.
            i = j - 1;
        } else if ((t == "class" || t == "struct" || t == "union") &&
                   !(i > 0 && tk[i - 1].texto == "enum")) {
            size_t j = i + 1;
            // Attributes and alignment before the name.
            while (j < tk.size() && (tk[j].texto == "[" || tk[j].texto == "alignas")) {
                j = tk[j].texto == "[" ? depoisDoPar(tk, j, "[", "]")
                                       : depoisDoPar(tk, j + 1 < tk.size() ? j + 1 : j, "(", ")");
            }
            std::string nome;
            // The line of the first token after the attributes, later the line of the last name
            // part.
            int linha = j < tk.size() ? tk[j].linha : 0;
            while (j < tk.size()) {
                if (comecaNome(tk[j].texto[0]) && tk[j].texto != "final") {
                    // A second name after the first: the first was a macro or
                    // the type of a declaration (struct stat st;).
                    if (!nome.empty() && nome.back() != ':')
                        nome.clear();
                    nome += tk[j].texto;
                    linha = tk[j].linha;
                    ++j;
                } else if (tk[j].texto == "::") {
                    nome += "::";
                    ++j;
                } else if (tk[j].texto == "<" && !nome.empty()) {
                    const size_t fim = depoisDoPar(tk, j, "<", ">");
                    for (size_t k = j; k < fim; ++k)
                        nome += tk[k].texto;
                    j = fim;
                } else {
                    break;
                }
            }
            while (j < tk.size() && tk[j].texto == "final")
                ++j;
            bool define = false;
            if (j < tk.size() && tk[j].texto == "{") {
                define = true;
            } else if (j < tk.size() && tk[j].texto == ":") {
                size_t k = j + 1;
                while (k < tk.size() && tk[k].texto != "{" && tk[k].texto != ";")
                    ++k;
                define = k < tk.size() && tk[k].texto == "{";
            }
            if (define && !nome.empty()) {
                if (noEscopoDeNamespace())
                    definidos.push_back({qualificado(nome), linha});
                // Set whether or not the type is reported, so the class body is Outro and the
                // types nested in it are skipped.
                proximo = Nivel{Escopo::Outro, {}};
            }
            i = j - 1;
        }
    }
    return definidos;
}

std::map<std::string, std::vector<std::string>> tiposRepetidos(const std::string& pasta) {
    namespace fs = std::filesystem;
    // A set per name, so a name defined twice in one file still counts as one file.
    std::map<std::string, std::set<std::string>> arquivosPorNome;
    std::map<std::string, std::vector<std::string>> lugares;
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::recursive_directory_iterator(pasta)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            arquivos.push_back(e.path());
    }
    // Sorted so each name's places follow path order and the result does not depend on directory
    // order.
    std::sort(arquivos.begin(), arquivos.end());
    for (const fs::path& arquivo : arquivos) {
        std::ifstream entrada(arquivo, std::ios::binary);
        std::stringstream texto;
        texto << entrada.rdbuf();
        // generic_string uses "/" as the separator on every platform.
        const std::string relativo = fs::relative(arquivo, pasta).generic_string();
        for (const DefinicaoDeTipo& d : tiposDefinidos(texto.str())) {
            arquivosPorNome[d.nome].insert(relativo);
            lugares[d.nome].push_back(relativo + ":" + std::to_string(d.linha));
        }
    }
    std::map<std::string, std::vector<std::string>> repetidos;
    // Foo defined at a.h:3 and b/c.cpp:10 gives repetidos["Foo"] = {"a.h:3", "b/c.cpp:10"}. Foo
    // defined twice only in a.h is not reported.
    for (const auto& [nome, arquivosDoNome] : arquivosPorNome)
        if (arquivosDoNome.size() > 1)
            repetidos[nome] = lugares[nome];
    return repetidos;
}
