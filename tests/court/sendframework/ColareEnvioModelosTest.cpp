// The send framework's small pieces: layout names and siglas, the choice lists, the text form of an
// inconsistency and the errors dataset.
#include "court/client/sendframework/ColareEnvioModelos.h"
#include "court/client/sendframework/DMColareEnvio.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The two lists run in parallel, so a position in one is the same layout in the other. Nenhum has
// no place in them: siglas starts at LICITACAOFASE1 and holds ten entries, and nomes[8] is the
// ninth layout.
TEST(ColareEnvioModelos, LayoutNamesAndSiglasLeaveNoneOutAndMatchByNameIgnoringCase) {
    TColareLayoutLicitacoes2019 l;
    QStringList nomes, siglas;
    l.GetLayoutsNomeESiglas(&nomes, &siglas);
    ASSERT_EQ(siglas.size(), 10);
    EXPECT_EQ(siglas.first(), "LICITACAOFASE1");
    EXPECT_EQ(siglas.last(), "RETIFICAHOMOLOG");
    EXPECT_EQ(nomes.first(), "Licitação Fase 1");
    EXPECT_EQ(nomes[8], "Adesão a Registro de Preços");
    // The lookup takes the displayed name, not the sigla. A name it does not know gives Nenhum,
    // the same answer as the name "Nenhum" itself, so a caller cannot tell the two apart by the
    // result.
    EXPECT_EQ(l.LayoutNomeToSigla("licitação fase 2"), TColareLayoutsLicitacoes2019::LICITACAOFASE2);
    EXPECT_EQ(l.LayoutNomeToSigla("Nenhum"), TColareLayoutsLicitacoes2019::Nenhum);
    EXPECT_EQ(l.LayoutNomeToSigla("outro"), TColareLayoutsLicitacoes2019::Nenhum);
    // Both ends of the range lie outside: 0 and 10 have no documents, 1 to 9 have. The streamed i
    // tells which value failed.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(l.LayoutPossuiDocumentos(static_cast<TColareLayoutsLicitacoes2019>(i)), i >= 1 && i <= 9)
            << i;
    EXPECT_THROW(l.GetLayoutsNome(nullptr), EZuvError);
    try {
        l.GetLayoutsSiglas(nullptr);
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), "Siglas não foi inicializado.");
    }
}

TEST(ColareEnvioModelos, KindAndMonthLists) {
    QStringList l;
    // The second argument names the kinds to leave out: an empty list yields five entries, and
    // naming those five yields none.
    TColareLayoutsUtils::CarregarLayouts(&l, {});
    EXPECT_EQ(l, (QStringList{"Nenhum", "Licitações, Dispensas e Adesão a Registro de Preços",
                              "Atos de Pessoal", "Folha de Pagamento", "Receitas e Despesas Covid-19"}));
    // The list still holds five entries from the call before, so an empty result also shows that
    // it is cleared before it is filled.
    TColareLayoutsUtils::CarregarLayouts(&l, {TColareLayouts::Nenhum, TColareLayouts::Licitacoes,
                                              TColareLayouts::AtosPessoal, TColareLayouts::FolhaPagamento,
                                              TColareLayouts::RecDesCovid19});
    EXPECT_TRUE(l.isEmpty());
    // With true, a blank choice comes first. That makes 13 entries and lets the index equal the
    // month number: l[3] is "03 - Março".
    TMesesUtils::CarregarMeses(&l, true);
    ASSERT_EQ(l.size(), 13);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[3], "03 - Março");
    EXPECT_EQ(l[12], "12 - Dezembro");
    try {
        TMesesUtils::CarregarMeses(nullptr, false);
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), "Items não foi inicializado.");
    }
}

// A list not made is the caller's argument error, named after the argument.
TEST(ColareEnvioModelos, ANilListIsAnArgumentError) {
    TColareLayoutLicitacoes2019 l;
    QStringList lista;
    // Each case pairs the expected message with a call. std::function gives lambdas with different
    // captures one common type; those capturing by reference use l and lista, which outlive the
    // loop.
    const struct {
        const char *mensagem;
        std::function<void()> chamada;
    } casos[] = {
        {"Layouts não foi inicializado.", [] { TColareLayoutsUtils::CarregarLayouts(nullptr, {}); }},
        {"Layouts não foi inicializado.", [&] { l.GetLayoutsNome(nullptr); }},
        {"Layouts não foi inicializado.", [&] { l.GetLayoutsNomeESiglas(nullptr, &lista); }},
        {"Siglas não foi inicializado.", [&] { l.GetLayoutsSiglas(nullptr); }},
        {"Siglas não foi inicializado.", [&] { l.GetLayoutsNomeESiglas(&lista, nullptr); }},
        {"Items não foi inicializado.", [] { TMesesUtils::CarregarMeses(nullptr, true); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        try {
            // EArgumentException is also an EZuvError, as the EXPECT_THROW on
            // GetLayoutsNome(nullptr) shows, so the narrower type has to be caught first. In the
            // other order the broad handler would take every error.
            c.chamada();
            ADD_FAILURE() << "no error";
        } catch (const EArgumentException &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        } catch (const EZuvError &e) {
            ADD_FAILURE() << "not an argument error: " << e.Message().toStdString();
        }
    }
}

TEST(ColareEnvioModelos, ErrorTextAndDataSetRow) {
    // The two 1s are turned into the names of the kind and the layout in the text. The 3 does not
    // appear there, and "12/2019" comes from its own argument.
    TColareErroValidacao e(TColareTipoErroValidacao::Colare, TColareNivelErroValidacao::Aviso, 1, 1, 3, 2019,
                           "LF1-V-000.002", "12/2019", "Descr", "Msg", "Sol");
    EXPECT_EQ(e.GetErroTexto(),
              "Tipo do erro: Colare\r\nNivel do erro: Aviso\r\nCódigo do erro: LF1-V-000.002\r\n"
              "Tipo da prestação de contas: Licitações, Dispensas e Adesão a Registro de Preços\r\n"
              "Layout da prestação de contas:LICITACAOFASE1\r\nCadastro: 12/2019\r\n\r\n"
              "Descrição do Erro: Descr\r\n\r\nMensagem do Erro: Msg\r\n\r\nSolução: Sol");
    TClientDataSet ds;
    // The order matters: the fields are defined before the dataset is created, and SaveToDataSet
    // fills the row opened by Append, which stays pending until Post.
    TColareErroValidacao::DefinirCampos(ds);
    ds.CreateDataSet();
    ds.Append();
    e.SaveToDataSet(ds);
    ds.Post();
    EXPECT_EQ(ds.FieldByName("SLP").AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName("Codigo").AsString(), "LF1-V-000.002");
    EXPECT_EQ(ds.FieldByName("Tipo").AsString(), "Colare");
    EXPECT_EQ(ds.FieldByName("Nivel").AsString(), "Aviso");

    // A dataset without one of the fields: the model's own error, naming it.
    TClientDataSet falta;
    // With SPC as its one field, the dataset is valid, but saving fails at a field that is
    // missing.
    falta.FieldDefs().push_back({"SPC", TFieldType::ftInteger, 0});
    falta.CreateDataSet();
    falta.Append();
    try {
        e.SaveToDataSet(falta);
        FAIL();
    } catch (const ESaveToDataSet &x) {
        EXPECT_TRUE(x.Message().contains("TColareErroValidacao")) << x.Message().toStdString();
    }
}

} // namespace
