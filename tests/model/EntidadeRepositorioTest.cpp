// Entities of TABEMPRESA: the listing with its flags, the main entity, one entity by code.
#include "ModelFixture.h"
#include "model/Repositorios.h"

namespace {

// Tests the entity repository on four entities, three grants for one login and a client record
// that names the main entity. The data separate the rules: only 'S' counts as incorporated, while
// 'N' and NULL are alike, and code 10 tells numeric order (1, 2, 3, 10) from text order (1, 10, 2,
// 3). The tests go from the listings, with flags and grants, to the main entity found through
// CADCLI and then to a lookup by code.
const char *kEntidades = R"(
INSERT INTO CADCLI (DB, EMPRESA, MEXER, CIDADE_IBGE) VALUES (1, 2, '2026', '5208707');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, INCORPORADO) VALUES (1, 1, 'PREFEITURA', 'N');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, INCORPORADO, NOME_CONT) VALUES (1, 2, 'CAMARA', NULL, 'ANA CONTADORA');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, INCORPORADO) VALUES (1, 3, 'FUNDO INCORPORADO', 'S');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, INCORPORADO) VALUES (1, 10, 'INSTITUTO', NULL);
INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, 'joao', 2);
INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, 'Joao', 10);
INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, 'joao', 3);
INSERT INTO SENHA_EMPRESA (DB, LOGIN, EMPRESA) VALUES (1, 'maria', 1);
)";

class EntidadeRepositorioTest : public ModelDbTest {
protected:
    void SetUp() override {
        ModelDbTest::SetUp();
        Script(kEntidades);
        // Uses the test's own connection, so an UPDATE or DELETE sent through conn is what the
        // next repository call reads.
        repo = TQUVARepositorioFactory::EntidadeRepositorio(conn.get());
    }
    std::shared_ptr<IEntidadeRepositorio> repo;
};

// One call to ListarEntidades and the codes it should give, in order.
struct CasoListagem {
    const char *nome;
    bool incluirIncorporadas;
    bool apenasPermitidas;
    const char *login;
    QStringList codigos; // expected entity codes after the blank line; empty: no line at all
};

TEST_F(EntidadeRepositorioTest, ListarEntidadesAppliesFlagsAndPermittedEntities) {
    const QMap<QString, QString> nomes{
        {"1", "PREFEITURA"}, {"2", "CAMARA"}, {"3", "FUNDO INCORPORADO"}, {"10", "INSTITUTO"}};
    // For example, " JOAO " matches the grants of both 'joao' and 'Joao', which are 2, 10 and 3.
    // Entity 3 is incorporated and drops out, leaving 2 and 10; with the incorporated flag it
    // comes back. The login maria has a grant for 1 only, yet sees three entities because the
    // restriction flag is off.
    const CasoListagem casos[] = {
        {"incorporated left out, numeric order", false, false, "", {"1", "2", "10"}},
        {"incorporated included", true, false, "", {"1", "2", "3", "10"}},
        {"restricted to the login's grants, login trimmed and without case",
         false,
         true,
         " JOAO ",
         {"2", "10"}},
        {"restricted with incorporated", true, true, "joao", {"2", "3", "10"}},
        {"representative login is not restricted", false, true, "@representante", {"1", "2", "10"}},
        {"blank login is not restricted", false, true, "   ", {"1", "2", "10"}},
        {"login without restriction flag", false, false, "maria", {"1", "2", "10"}},
        {"login without grants gives nothing", false, true, "pedro", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The old entry shows that both lists are cleared first, even when no entity is found.
        QStringList items{"velho"}, values{"velho"};
        // The empty braces pass no converter, so the values are the plain codes.
        repo->ListarEntidades(&items, &values, c.incluirIncorporadas, true, {}, c.apenasPermitidas,
                              QString::fromUtf8(c.login));
        QStringList esperadoItems, esperadoValues;
        if (!c.codigos.isEmpty()) {
            // The blank line leads both lists, which keeps them parallel: items and values at the
            // same index belong to one entity.
            esperadoItems << QString();
            esperadoValues << QString();
            for (const QString &cod : c.codigos) {
                esperadoItems << cod + " - " + nomes.value(cod);
                esperadoValues << cod;
            }
        }
        EXPECT_EQ(items, esperadoItems);
        EXPECT_EQ(values, esperadoValues);
    }
}

TEST_F(EntidadeRepositorioTest, ListarEntidadesPassesCodesThroughTheConverter) {
    QStringList items, values;
    repo->ListarEntidades(&items, &values, false, false,
                          [](const QString &c) { return c.rightJustified(3, '0'); });
    // The converter pads "1" to "001". The blank first value isn't converted, or it would read
    // "000".
    EXPECT_EQ(values, (QStringList{"", "001", "002", "010"}));
    // The visible text keeps the unpadded code. Index 3 is entity 10, because the blank line takes
    // index 0.
    EXPECT_EQ(items.at(3), "10 - INSTITUTO");
}

TEST_F(EntidadeRepositorioTest, MissingListRaisesArgumentError) {
    QStringList lista;
    const QString msg = QString::fromUtf8("Lista \"Entidades\" ou \"Values\" não foi inicializada.");
    // Leaves out one list at a time and expects the same message for both. The casts give the two
    // pairs one type, which the braced list needs.
    for (auto [items, values] :
         {std::pair{&lista, (QStringList *)nullptr}, std::pair{(QStringList *)nullptr, &lista}}) {
        try {
            repo->ListarEntidades(items, values);
            ADD_FAILURE() << "no error";
        } catch (const EArgumentException &e) {
            EXPECT_EQ(e.Message(), msg);
        }
    }
    try {
        repo->CarregarLista(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Lista \"Entidades\" não foi inicializada."));
    }
}

TEST_F(EntidadeRepositorioTest, EmptyTableGivesEmptyListsWithoutBlankLine) {
    conn->ExecSQL("DELETE FROM TABEMPRESA");
    QStringList items{"x"}, values{"y"};
    // Incorporated entities are included, so the empty result can't be due to that filter.
    repo->ListarEntidades(&items, &values, true);
    EXPECT_TRUE(items.isEmpty());
    EXPECT_TRUE(values.isEmpty());
}

TEST_F(EntidadeRepositorioTest, CarregarListaAndDataSetChooseLikeTheListing) {
    QStringList lista{"velho"};
    repo->CarregarLista(&lista);
    // Unlike ListarEntidades, this list has no blank first line.
    EXPECT_EQ(lista, (QStringList{"1 - PREFEITURA", "2 - CAMARA", "10 - INSTITUTO"}));
    repo->CarregarLista(&lista, true);
    // Four and not seven: the second call replaces the three lines already there.
    EXPECT_EQ(lista.size(), 4);

    TClientDataSet ds;
    repo->CarregarDataSet(ds);
    ASSERT_TRUE(ds.Active());
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldNames(), (QStringList{"EMPRESA", "NOME"}));
    repo->CarregarDataSet(ds, true);
    EXPECT_EQ(ds.RecordCount(), 4);
    ds.Last();
    // Ending on 10 shows numeric order; text order would end on 3.
    EXPECT_EQ(ds.FieldByName("EMPRESA").AsInteger(), 10);
}

TEST_F(EntidadeRepositorioTest, CarregarEntidadePrincipalLoadsTheClientRecordEntity) {
    std::unique_ptr<TEntidade> e;
    repo->CarregarEntidadePrincipal(e);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->EMPRESA(), 2);
    EXPECT_EQ(e->NOME(), "CAMARA");
    EXPECT_EQ(e->NOME_CONT(), "ANA CONTADORA");
    // The script gives no NOME_TESOU, and the NULL reads as empty text.
    EXPECT_EQ(e->NOME_TESOU(), "");

    // An object given is loaded in place.
    TEntidade *antes = e.get();
    conn->ExecSQL("UPDATE CADCLI SET EMPRESA = 10");
    repo->CarregarEntidadePrincipal(e);
    // The address must stay the same, so a pointer the caller took earlier remains valid after a
    // reload.
    EXPECT_EQ(e.get(), antes);
    EXPECT_EQ(e->NOME(), "INSTITUTO");
}

TEST_F(EntidadeRepositorioTest, CarregarEntidadePrincipalWithoutEntityRaises) {
    // The statements run one after another on the same database: no code in the client record, a
    // code without an entity, then no client record. The delete has to come last, since the
    // updates need a row to change.
    for (const char *sql :
         {"UPDATE CADCLI SET EMPRESA = NULL", "UPDATE CADCLI SET EMPRESA = 77", "DELETE FROM CADCLI"}) {
        SCOPED_TRACE(sql);
        conn->ExecSQL(sql);
        std::unique_ptr<TEntidade> e;
        try {
            repo->CarregarEntidadePrincipal(e);
            ADD_FAILURE() << "no error";
        } catch (const EZuvError &err) {
            EXPECT_EQ(err.Message(), QString::fromUtf8("Entidade principal não foi definida."));
        }
        EXPECT_FALSE(e);
    }
}

TEST_F(EntidadeRepositorioTest, CarregarEntidadeByCode) {
    auto e = std::make_unique<TEntidade>();
    // Entity 3 is incorporated and is still found: the lookup by code doesn't apply the listing's
    // filter.
    repo->CarregarEntidade(3, e);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->EMPRESA(), 3);
    EXPECT_EQ(e->INCORPORADO(), "S");

    try {
        // The pointer still holds entity 3 at this point, so the failed call also has to drop that
        // data.
        repo->CarregarEntidade(99, e);
        ADD_FAILURE() << "no error";
    } catch (const EZuvError &err) {
        EXPECT_EQ(err.Message(), QString::fromUtf8("Entidade \"99\" não encontrada."));
    }
    EXPECT_FALSE(e) << "the object passed in is freed";
}

} // namespace
