// Users' certificates: listing with the validity date, the users-with-certificate grid, insert and
// update with their result messages.
#include "ModelFixture.h"
#include "foundation/core/GridConfig.h"
#include "foundation/utils/EvCriptografa.h"
#include "model/Repositorios.h"

namespace {

const char *kCertificados = R"(
INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (1, 1, '2026');
INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO, LIBTOTEMPENHO, CERT_SENHA)
  VALUES (1, 1, 'A1', 'ID1', '10/01/2026', 0, NULL);
INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO, LIBTOTEMPENHO, CERT_SENHA, CERT_RAZAOSOCIAL)
  VALUES (1, 1, 'A1', 'ID2', '05/03/2027 10:00:00', 3, 'senha-cifrada', 'JOAO DA SILVA');
INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO) VALUES (1, 1, 'a3', 'ID3', NULL);
INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO) VALUES (1, 1, 'A1', 'ID4', '  ');
INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO) VALUES (1, 2, 'A1', 'M1', '01/01/2030');
)";

QString permissao(QChar na19) {
    QString plano = QString(30, QLatin1Char('N'));
    plano[18] = na19;
    TEvCriptografa c(TEvCriptografa::DefaultKey());
    c.SetText(plano);
    return c.CriptoBin();
}

class CertificadoRepositorioTest : public ModelDbTest {
protected:
    void SetUp() override {
        ModelDbTest::SetUp();
        Script(kCertificados);
        const QString sim = permissao('S'), nao = permissao('N');
        const struct {
            int codigo;
            const char *login, *nome, *cargo, *bloqueado;
            QString permissao;
        } usuarios[] = {
            {1, "joao", "JOAO", "Contador", "F", sim},    // qualifies, four certificates
            {2, "maria", "MARIA", "Contadora", "F", nao}, // no 'S' at position 19
            {3, "pedro", "PEDRO", "Auxiliar", "T", sim},  // blocked
            {4, "@rep", "REPRESENTANTE", "Gestor", "F", sim},
            {5, "ana", "ANA", "Tesoureira", "F", sim}, // qualifies, no certificate
            {6, "lia", "LIA", "Auxiliar", "F", "texto que não é cifra"},
        };
        for (const auto &u : usuarios)
            conn->ExecSQL("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CARGO, BLOQUEADO, PERMISSAO) "
                          "VALUES (1, :C, :L, :N, :CG, :B, :P)",
                          QVariantMap{{"C", u.codigo},
                                      {"L", u.login},
                                      {"N", u.nome},
                                      {"CG", u.cargo},
                                      {"B", u.bloqueado},
                                      {"P", u.permissao}});
        repo = TQUVARepositorioFactory::CertificadoUsuarioRepositorio(
            conn.get(), [] { return QDateTime(QDate(2000, 1, 1), QTime(8, 0)); });
    }

    QStringList Ids(const std::unique_ptr<TListaCertificadosUsuario> &lista) {
        QStringList ids;
        if (lista)
            for (const auto &c : *lista)
                ids << c->FCert_Id;
        return ids;
    }

    TCertificadoUsuario NovoCertificado() {
        TCertificadoUsuario c;
        c.FCodUsu = "5";
        c.FCert_Tipo = "A1";
        c.FCert_Id = "ABCDEF";
        c.FCert_Vencimento = "31/12/2027 23:59:59";
        c.FCert_Certificadora = "AC TESTE";
        c.FCert_CNPJ = "12.345.678/0001-95";
        c.FCert_Assinar = "S";
        c.FCert_Arquivo = QByteArray("\x00\x01\xfe\xff", 4);
        c.FEmpenho = "S";
        c.FLiquidacao = "N";
        c.FLibTotEmpenho = 2;
        c.FCert_CertPem = "-----BEGIN CERTIFICATE-----\nABC\n-----END CERTIFICATE-----\n";
        c.FCert_ServerKey = "-----BEGIN PRIVATE KEY-----\nXYZ\n";
        c.FCert_Senha = "cifrada";
        return c;
    }

    std::unique_ptr<TFDConnection> ConexaoQuebrada() {
        auto c = std::make_unique<TFDConnection>();
        c->Params().Database = dbs.Folder() + "/nao-existe.fdb";
        return c;
    }

    std::shared_ptr<ICertificadoUsuarioRepositorio> repo;
};

TEST_F(CertificadoRepositorioTest, ListarCertificadosOrdersByTypeThenLatestExpiry) {
    auto lista = std::make_unique<TListaCertificadosUsuario>();
    repo->ListarCertificados(" JOAO ", lista);
    // A1 by expiry, latest first, blank expiry after the dates; then the A3.
    EXPECT_EQ(Ids(lista), (QStringList{"ID2", "ID1", "ID4", "ID3"}));
    const TCertificadoUsuario &id2 = *lista->at(0);
    EXPECT_EQ(id2.FCodUsu, "1");
    EXPECT_EQ(id2.FCert_Vencimento, "05/03/2027 10:00:00");
    EXPECT_EQ(id2.FCert_Senha, "senha-cifrada");
    EXPECT_EQ(id2.FLibTotEmpenho, 3);
    EXPECT_TRUE(id2.FCert_Arquivo.isEmpty());
}

TEST_F(CertificadoRepositorioTest, ListarCertificadosWithValidityDate) {
    const struct {
        const char *validoEm;
        QStringList ids;
    } casos[] = {
        {"01/02/2026", {"ID2", "ID4", "ID3"}},
        // Without a time the current time (08:00) is taken: a certificate ending that midnight is out.
        {"10/01/2026", {"ID2", "ID4", "ID3"}},
        {"10/01/2026 00:00:00", {"ID2", "ID1", "ID4", "ID3"}},
        {"09.01.2026", {"ID2", "ID1", "ID4", "ID3"}},
        {"05/03/2027 10:00:01", {"ID4", "ID3"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.validoEm);
        std::unique_ptr<TListaCertificadosUsuario> lista;
        repo->ListarCertificados("joao", lista, c.validoEm);
        EXPECT_EQ(Ids(lista), c.ids);
    }
    std::unique_ptr<TListaCertificadosUsuario> lista;
    EXPECT_THROW(repo->ListarCertificados("joao", lista, "amanhã"), EZuvError);
}

TEST_F(CertificadoRepositorioTest, ListarCertificadosWithoutRowsLeavesNoList) {
    auto lista = std::make_unique<TListaCertificadosUsuario>();
    lista->push_back(std::make_unique<TCertificadoUsuario>());
    repo->ListarCertificados("ana", lista);
    EXPECT_FALSE(lista);
    repo->ListarCertificados("maria", lista, "02/01/2030");
    EXPECT_FALSE(lista);
}

TEST_F(CertificadoRepositorioTest, ListarCertificadosDataSetOpensTheSameSelection) {
    TFDQuery q(conn.get());
    repo->ListarCertificadosDataSet("joao", q, "01/02/2026");
    ASSERT_TRUE(q.Active());
    QStringList ids;
    for (q.First(); !q.Eof(); q.Next())
        ids << q.FieldByName("CERT_ID").AsString();
    EXPECT_EQ(ids, (QStringList{"ID2", "ID4", "ID3"}));
}

TEST_F(CertificadoRepositorioTest, ListarUsuariosComCertificadoTakesQualifyingUsersOnly) {
    TFDQuery q(conn.get());
    auto grid = TGridConfigFactory::Configuracao();
    repo->ListarUsuariosComCertificado(q, grid);
    ASSERT_TRUE(q.Active());
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName("LOGIN").AsString() + "/" + q.FieldByName("CERT_ID").AsString() + "/" +
                      q.FieldByName("CERT_CONFIGURADO").AsString();
    EXPECT_EQ(linhas, (QStringList{QString::fromUtf8("ana//Não"), "joao/ID1/A1", "joao/ID2/A1", "joao/ID4/A1",
                                   "joao/ID3/A3"}));
    EXPECT_EQ(q.FieldNames(),
              (QStringList{"CERT_ID", "CERT_TIPO", "NOME", "CARGO", "LOGIN", "CERT_CONFIGURADO"}));
    EXPECT_EQ(q.FieldByName("CERT_CONFIGURADO").Alignment(), Qt::AlignCenter);

    auto col = [&](const char *n) { return grid->Coluna(n).value_or(TGridConfigColuna{}); };
    EXPECT_EQ(col("CERT_ID").Visivel, false);
    EXPECT_EQ(col("CERT_TIPO").Visivel, false);
    EXPECT_EQ(col("NOME").Titulo, QString("Nome"));
    EXPECT_EQ(col("NOME").Largura, 0);
    EXPECT_EQ(col("CARGO").Titulo, QString("Cargo"));
    EXPECT_EQ(col("CARGO").Largura, 150);
    EXPECT_EQ(col("LOGIN").Titulo, QString::fromUtf8("Usuário"));
    EXPECT_EQ(col("LOGIN").Largura, 150);
    EXPECT_EQ(col("CERT_CONFIGURADO").Titulo, QString("Certificado Configurado"));
    EXPECT_EQ(col("CERT_CONFIGURADO").Largura, 135);
}

TEST_F(CertificadoRepositorioTest, ListarUsuariosComCertificadoWithoutQualifyingUserLeavesQueryClosed) {
    conn->ExecSQL("UPDATE SENHA SET BLOQUEADO = 'T' WHERE LOGIN IN ('joao', 'ana')");
    TFDQuery q(conn.get());
    q.SetSQL("SELECT * FROM SENHA");
    q.Open();
    auto grid = TGridConfigFactory::Configuracao();
    repo->ListarUsuariosComCertificado(q, grid);
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(grid->Colunas().isEmpty());
}

TEST_F(CertificadoRepositorioTest, InserirCertificadoStoresEveryFieldAndStream) {
    std::shared_ptr<IRespostaMetodo> resposta;
    repo->InserirCertificado(NovoCertificado(), resposta);
    ASSERT_TRUE(resposta);
    EXPECT_TRUE(resposta->Sucesso());
    EXPECT_EQ(resposta->GetMensagem(), "Registro gravado com sucesso.");

    std::unique_ptr<TListaCertificadosUsuario> lista;
    repo->ListarCertificados("ana", lista);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 1u);
    const TCertificadoUsuario &lido = *lista->at(0);
    const TCertificadoUsuario esperado = NovoCertificado();
    EXPECT_EQ(lido.FCert_Id, esperado.FCert_Id);
    EXPECT_EQ(lido.FCert_Vencimento, esperado.FCert_Vencimento);
    EXPECT_EQ(lido.FCert_CNPJ, esperado.FCert_CNPJ);
    EXPECT_EQ(lido.FCert_Arquivo, esperado.FCert_Arquivo);
    EXPECT_EQ(lido.FCert_CertPem, esperado.FCert_CertPem);
    EXPECT_TRUE(lido.FCert_CertNoKeysPem.isEmpty());
    EXPECT_EQ(lido.FCert_ServerKey, esperado.FCert_ServerKey);
    EXPECT_EQ(lido.FLibTotEmpenho, 2);
    EXPECT_EQ(lido.FCert_Senha, "cifrada");
    EXPECT_EQ(Scalar("SELECT DB FROM DG_SENHA_ASSINATURA WHERE CODUSU = 5").toInt(), 1);
}

TEST_F(CertificadoRepositorioTest, InserirCertificadoRefusedOrFailing) {
    auto resposta = TRespostaMetodo::New();
    auto anterior = resposta;
    TCertificadoUsuario repetido = NovoCertificado();
    repetido.FCodUsu = "1";
    repetido.FCert_Id = "ID1"; // key of an existing row
    repo->InserirCertificado(repetido, resposta);
    EXPECT_NE(resposta, anterior) << "a new result replaces the one given";
    EXPECT_FALSE(resposta->Sucesso());
    EXPECT_EQ(resposta->GetMensagem(), "Falha ao gravar o registro.");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA").toInt(), 5);

    auto quebrada = ConexaoQuebrada();
    TQUVARepositorioFactory::CertificadoUsuarioRepositorio(quebrada.get())
        ->InserirCertificado(NovoCertificado(), resposta);
    EXPECT_FALSE(resposta->Sucesso());
    const QString prefixo =
        QString::fromUtf8("Erro ao gravar certificado do usuário. O seguinte erro ocorreu:\r\n");
    EXPECT_TRUE(resposta->GetMensagem().startsWith(prefixo)) << resposta->GetMensagem().toStdString();
    EXPECT_GT(resposta->GetMensagem().size(), prefixo.size());
}

TEST_F(CertificadoRepositorioTest, AtualizarCertificadoRewritesOnlyTheFoundRow) {
    TCertificadoUsuario c = NovoCertificado();
    c.FCodUsu = "1";
    c.FCert_Id = "ID1-NOVO";
    c.FCert_Vencimento = "10/01/2028";
    std::shared_ptr<IRespostaMetodo> resposta;
    repo->AtualizarCertificado("1", "A1", "ID1", c, resposta);
    ASSERT_TRUE(resposta);
    EXPECT_TRUE(resposta->Sucesso());
    EXPECT_EQ(resposta->GetMensagem(), "Registro alterado com sucesso.");

    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA WHERE CERT_ID = 'ID1'").toInt(), 0);
    EXPECT_EQ(Scalar("SELECT CERT_VENCIMENTO FROM DG_SENHA_ASSINATURA WHERE CERT_ID = 'ID1-NOVO'").toString(),
              "10/01/2028");
    EXPECT_EQ(Scalar("SELECT CERT_CNPJ FROM DG_SENHA_ASSINATURA WHERE CERT_ID = 'ID1-NOVO'").toString(),
              "12.345.678/0001-95");
    // The user's other certificates keep their values.
    EXPECT_EQ(Scalar("SELECT CERT_VENCIMENTO FROM DG_SENHA_ASSINATURA WHERE CERT_ID = 'ID2'").toString(),
              "05/03/2027 10:00:00");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA WHERE CERT_CNPJ IS NOT NULL").toInt(), 1);
}

TEST_F(CertificadoRepositorioTest, AtualizarCertificadoNotFoundRefusedOrFailing) {
    TCertificadoUsuario c = NovoCertificado();
    c.FCodUsu = "1";
    std::shared_ptr<IRespostaMetodo> resposta;
    repo->AtualizarCertificado("1", "A3", "ID1", c, resposta);
    EXPECT_FALSE(resposta->Sucesso());
    EXPECT_EQ(
        resposta->GetMensagem(),
        QString::fromUtf8("Não foi possível atualizar o certificado do usuário, registro não encontrado."));

    c.FCert_Tipo = "A1";
    c.FCert_Id = "ID2"; // the key of another row
    repo->AtualizarCertificado("1", "A1", "ID1", c, resposta);
    EXPECT_FALSE(resposta->Sucesso());
    EXPECT_EQ(resposta->GetMensagem(), "Falha ao tentar alterar o registro.");
    EXPECT_EQ(Scalar("SELECT CERT_VENCIMENTO FROM DG_SENHA_ASSINATURA WHERE CERT_ID = 'ID1'").toString(),
              "10/01/2026");

    auto quebrada = ConexaoQuebrada();
    TQUVARepositorioFactory::CertificadoUsuarioRepositorio(quebrada.get())
        ->AtualizarCertificado("1", "A1", "ID1", c, resposta);
    EXPECT_FALSE(resposta->Sucesso());
    EXPECT_TRUE(resposta->GetMensagem().startsWith(
        QString::fromUtf8("Erro ao alterar certificado do usuário. O seguinte erro ocorreu:\r\n")));
}

TEST(CertificadoUsuarioTest, CopyTakesEveryFieldAndStream) {
    TCertificadoUsuario a;
    EXPECT_TRUE(a.FCert_Arquivo.isEmpty());
    EXPECT_TRUE(a.FCert_CertPem.isEmpty());
    a.FCodUsu = "3";
    a.FCert_Tipo = "A3";
    a.FLibTotOrdPag = 9;
    a.FCert_Arquivo = "pfx";
    a.FCert_CertNoKeysPem = "pem";
    TCertificadoUsuario b(a);
    a.FCert_Arquivo[0] = 'X';
    EXPECT_EQ(b.FCodUsu, "3");
    EXPECT_EQ(b.FCert_Tipo, "A3");
    EXPECT_EQ(b.FLibTotOrdPag, 9);
    EXPECT_EQ(b.FCert_Arquivo, "pfx") << "the copy owns its own stream";
    EXPECT_EQ(b.FCert_CertNoKeysPem, "pem");
}

} // namespace

namespace {

// An expiry that is no date (typed by hand, or by another program in its own form) neither fails the
// listing nor is taken for expired: it is unknown, like a blank one, and comes after the dated rows
// of its kind, with or without a moment of validity.
TEST_F(CertificadoRepositorioTest, AnExpiryThatIsNoDateIsListedAsUnknownWithoutAnError) {
    conn->ExecSQL("INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO) "
                  "VALUES (1, 1, 'A1', 'ID5', 'abc')");
    conn->ExecSQL("INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO) "
                  "VALUES (1, 1, 'A1', 'ID6', '31/02/2027')");
    const struct {
        const char *validoEm;
        QStringList ids;
    } casos[] = {
        {"", {"ID2", "ID1", "ID4", "ID5", "ID6", "ID3"}},
        {"01/02/2026", {"ID2", "ID4", "ID5", "ID6", "ID3"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.validoEm);
        std::unique_ptr<TListaCertificadosUsuario> lista;
        EXPECT_NO_THROW(repo->ListarCertificados("joao", lista, c.validoEm));
        EXPECT_EQ(Ids(lista), c.ids);
        TFDQuery q(conn.get());
        EXPECT_NO_THROW(repo->ListarCertificadosDataSet("joao", q, c.validoEm));
        QStringList ids;
        for (q.First(); !q.Eof(); q.Next())
            ids << q.FieldByName("CERT_ID").AsString();
        EXPECT_EQ(ids, c.ids);
    }
}

} // namespace
