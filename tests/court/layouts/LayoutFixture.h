#pragma once
// A layout on a fresh accounting database and the loopback court: the fixture waivers of entity 1,
// the session's token, a recording dialog service and recording fakes of the error window and of
// the certificate homologation.
#include "../ColareFixture.h"
#include "court/layouts/DMDispensa.h"
#include "court/layouts/DMRetificacao.h"
#include "court/client/transport/ColareJson.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/SqlScript.h"
#include "model/Usuario.h"
#include "support/TestDatabases.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <vector>

struct TErroRegistrado {
    QString Tipo, Msg, Detalhe, Solucao, Arquivo;
};

class TJanelaErrosGravada : public IJanelaErrosColare {
public:
    struct TVez {
        QStringList Erros;
        QString Dados;
    };
    void Mostrar(const QStringList &erros, const QString &dados) override { Vezes.push_back({erros, dados}); }
    std::vector<TVez> Vezes;
};

class THomologadorGravado : public IHomologadorColare {
public:
    QString TipoCertificado() override { return Tipo; }
    void AssinarPDFEHomologarEnvio(const QString &SPC, const QString &SLP, const QString &recibo,
                                   const QString &mes, const QString &ano, const QString &id) override {
        Chamadas.push_back({SPC, SLP, recibo, mes, ano, id});
    }
    QString Tipo = QStringLiteral("A3");
    std::vector<QStringList> Chamadas;
};

class LayoutTest : public ColareLoopbackTest {
protected:
    void SetUp() override {
        ColareLoopbackTest::SetUp();
        conn = dbs.Connect(TSuiteDatabase::Contabil);
        conn->Open();
        TSqlScript::Run(*conn, Fixture(), QStringLiteral("fixture"));
        sessao->TokenRepresentacaoSelecionada().Valor = QStringLiteral("token-abc");
        sessao->TokenRepresentacaoSelecionada().IdUnidadeGestora = 77;
        usuario->SetLogin(QStringLiteral("joao"));
        usuario->SetNome(QStringLiteral("João Souza"));
        contexto.Conexao = conn.get();
        contexto.DB = 1;
        contexto.Sessao = sessao.get();
        contexto.Usuario = usuario;
        contexto.JanelaErros = janela;
        contexto.Homologador = homologador;
        contexto.Agora = [] { return QDateTime(QDate(2021, 4, 5), QTime(9, 8, 7)); };
        contexto.CodigoMunicipio = [] { return QStringLiteral("1100205"); };
    }
    void TearDown() override {
        conn.reset();
        ColareLoopbackTest::TearDown();
    }

    std::unique_ptr<TDMDispensa> Dispensa() {
        auto d = std::make_unique<TDMDispensa>(nullptr, contexto);
        d->SetAddLog([this](const QString &t, const QString &m, const QString &d2, const QString &s,
                            const QString &a) {
            erros.push_back({t, m, d2, s, a});
        });
        return d;
    }
    // Ticks the rows of the keys in the list.
    static void Marcar(TClientDataSet &ds, const QString &campo, std::initializer_list<int> numlics,
                       const QString &chave = QStringLiteral("NUMLIC")) {
        for (int n : numlics) {
            ASSERT_TRUE(ds.Locate(chave, n)) << n;
            ds.Edit();
            ds.FieldByName(campo).SetAsString(QStringLiteral("S"));
            ds.Post();
        }
    }
    QVariant Valor(const QString &sql, const QVariantMap &params = {}) {
        return conn->ExecSQLScalar(sql, params);
    }
    // The list's process numbers in order, and a column of entity 1's process, trimmed.
    static QStringList Numlics(TClientDataSet &ds) {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName("NUMLIC").AsString();
        return r;
    }
    QString Campo(int numlic, const char *campo) {
        return Valor(QStringLiteral("SELECT %1 FROM CADLIC WHERE DB = 1 AND NUMLIC = :N")
                         .arg(QLatin1String(campo)),
                     {{"N", numlic}})
            .toString()
            .trimmed();
    }
    std::vector<TPedidoColare> Pedidos(const std::string &metodo) const {
        std::vector<TPedidoColare> r;
        for (const auto &p : colare->Pedidos())
            if (p.Metodo == metodo)
                r.push_back(p);
        return r;
    }
    // The fixture's budget sheet 7 with each of three parts left out in turn (its link group, its
    // element, its source group): the nature of the expense or the source missing its part goes as 0,
    // the other whole. `dotacoes` gives the allocation list of each body to check; `valor`, the amount
    // each carries.
    void ConfereDotacaoComParteFaltando(int valor, const std::function<std::vector<TJson>()> &dotacoes) {
        const struct {
            const char *coluna;
            int natureza, fonte;
        } casos[] = {{"VINGRUPO", 339030, 0}, {"ELEMENTO", 0, 1500100}, {"FONGRUPO", 339030, 0}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.coluna);
            conn->ExecSQL("UPDATE DESDIS SET CATEGORIA = '3', ELEMENTO = '30', FONGRUPO = '1', VINGRUPO = '100' "
                          "WHERE DB = 1 AND FICHA = 7");
            conn->ExecSQL(QStringLiteral("UPDATE DESDIS SET %1 = NULL WHERE DB = 1 AND FICHA = 7")
                              .arg(QLatin1String(c.coluna)));
            const std::vector<TJson> listas = dotacoes();
            ASSERT_FALSE(listas.empty());
            for (const TJson &d : listas) {
                ASSERT_EQ(d.size(), 1u) << d.dump();
                EXPECT_EQ(d[0]["naturezaDespesa"], c.natureza);
                EXPECT_EQ(d[0]["codFonteRecursos"], c.fonte);
                EXPECT_EQ(d[0]["valorASerUtilizado"], valor);
            }
        }
    }
    // The opinion's author (the fixture's "Ana Jurista", OAB-GO 1234) registered a second time as a
    // supplier: with the same state in other letters the opinion goes once, with another state twice.
    // `pareceres` gives the opinion list of each body to check; `data`, the opinion's date.
    void ConferePareceresDoAutorRegistradoDuasVezes(const char *data,
                                                    const std::function<std::vector<TJson>()> &pareceres) {
        const struct {
            const char *caso, *uf;
            std::vector<int> estados;
        } casos[] = {{"the same state in small letters", "go", {52}}, {"another state", "SP", {35, 52}}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caso);
            conn->ExecSQL("DELETE FROM DESFOR WHERE CODIF = 304");
            conn->ExecSQL("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP, UF) "
                          "VALUES (1, 304, 304, 'Ana Jurista', '999.888.777-66', '2', :UF)",
                          {{"UF", QString::fromLatin1(c.uf)}});
            const std::vector<TJson> listas = pareceres();
            ASSERT_FALSE(listas.empty());
            for (const TJson &lista : listas) {
                std::vector<int> estados;
                for (const TJson &p : lista) {
                    EXPECT_EQ(p["dataParecer"], data);
                    EXPECT_EQ(p["codTipoParecer"], 1);
                    EXPECT_EQ(p["numeroCpf"], "999.888.777-66");
                    EXPECT_EQ(p["numeroRegistroOrgaoDeClasse"], "OAB-GO 1234");
                    estados.push_back(p["codUfRegistroOrgaoDeClasse"].get<int>());
                }
                std::sort(estados.begin(), estados.end());
                EXPECT_EQ(estados, c.estados);
            }
        }
    }
    // The expected text of `nome` in the layouts' data folder.
    static QString Esperado(const QString &nome);

    static QString Fixture();

    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    std::shared_ptr<TUsuarioQUVA> usuario = TUsuarioQUVA::Create();
    std::shared_ptr<TJanelaErrosGravada> janela = std::make_shared<TJanelaErrosGravada>();
    std::shared_ptr<THomologadorGravado> homologador = std::make_shared<THomologadorGravado>();
    TContextoLayoutColare contexto;
    TRecordingDialogService::TScope dialogos;
    std::vector<TErroRegistrado> erros;
};
