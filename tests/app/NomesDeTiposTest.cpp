// One name per class or struct in the whole program: the link keeps one
// definition of each name, so two areas that define the same name break each
// other without a word (the sale receipt was once destroyed by the vale
// receipt's destructor).

#include "TiposDoPrograma.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> nomes(const std::string& texto) {
    std::vector<std::string> saida;
    for (const DefinicaoDeTipo& d : tiposDefinidos(texto))
        saida.push_back(d.nome);
    return saida;
}

} // namespace

// What the reader counts as a definition at namespace scope, and what not.
TEST(NomesDeTipos, DefinicoesNoEscopoDeNamespace) {
    const struct {
        const char* nome;
        const char* texto;
        std::vector<std::string> tipos;
    } casos[] = {
        {"global e em namespace",
         "struct A { int x; };\nnamespace report { class Band : public QObject { }; }\n"
         "namespace a::b { struct C final {}; }",
         {"A", "report::Band", "a::b::C"}},
        {"anônimo não conta, nem aninhado nele",
         "namespace { struct Ajuda {}; namespace x { class Y {}; } }\nstruct Z {};",
         {"Z"}},
        {"declaração adiantada e enum class",
         "class QWidget;\nstruct DadosEmpresa;\nenum class Modo { A, B };\nenum struct E : int {};",
         {}},
        {"classes dentro de classes e funções",
         "class Janela { struct Linha {}; class Privada; };\n"
         "void f() { struct Local {}; }\nstruct Janela::Privada { int x; };",
         {"Janela", "Janela::Privada"}},
        {"parâmetros de template e especializações",
         "template <class T, typename U = int> struct Par { T t; };\n"
         "template <> struct std::hash<Codigo> { };\n"
         "template <template <class> class M> class Lista {};",
         {"Par", "std::hash<Codigo>", "Lista"}},
        {"comentários, textos e diretivas",
         "// struct Comentado {};\n/* class Bloco {}; */\nconst char* s = \"struct Texto {}\";\n"
         "auto r = R\"(class Cru {})\";\n#define TIPO struct Macro {}\nchar c = '{';\nstruct Real "
         "{};",
         {"Real"}},
        {"declarações com o tipo elaborado",
         "struct stat st;\nstruct Ponto* p = nullptr;\nstruct Ponto f(int);\nextern \"C\" { struct "
         "C {}; }",
         {"C"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(nomes(c.texto), c.tipos);
    }
    EXPECT_EQ(tiposDefinidos("namespace n {\n\nstruct Recibo {\n};\n}").at(0).linha, 3);
}

TEST(NomesDeTipos, CadaTipoDoProgramaTemUmNomeSo) {
    const auto repetidos = tiposRepetidos(VELUNE_SOURCE_DIR "/src");
    for (const auto& [nome, lugares] : repetidos) {
        std::string onde;
        for (const std::string& l : lugares)
            onde += "\n  " + l;
        ADD_FAILURE() << nome << " definido em mais de um lugar:" << onde;
    }
    EXPECT_TRUE(repetidos.empty());
}
