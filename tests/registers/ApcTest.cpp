// The fixed-assets register: the document of the exercise carried over from the previous one, its
// stored packet, numbering, blank amounts, deletion of the last row, an unreachable previous
// exercise, two users saving in turn, and the printed list.
#include "RegistrosFixture.h"
#include "platform/ValueText.h"
#include "registers/core/DmAPC.h"

#include <QDir>
#include <QFileInfo>

namespace {

class ApcTest : public RegistrosBase {
protected:
    // The previous exercise's document: three items with balances 10, 20 and 30, stored in its database
    // (or only returned, to be left as a disk file).
    QByteArray DocumentoAnterior(bool guardar = true) {
        auto anterior = m_env.NovoDM();
        anterior->SetCaminhoIni(m_env.CaminhoIni());
        TdmAPC modelo(*anterior);
        TClientDataSet &cds = modelo.cdsapc;
        cds.CreateDataSet();
        struct TItem {
            int seq;
            const char *tipo, *saldo, *texto;
        };
        for (const TItem &i : {TItem{1, "01", "10", "IPTU INSCRITO"}, TItem{2, "02", "20", "MULTAS"},
                               TItem{3, "03", "30", "ACOES DA COMPANHIA"}}) {
            cds.Append();
            cds.FieldByName("sequencial").SetAsInteger(i.seq);
            cds.FieldByName("empresa").SetAsInteger(1);
            cds.FieldByName("exercicio").SetAsInteger(2024);
            cds.FieldByName("tplancto").SetAsString(i.tipo);
            cds.FieldByName("vsaldoant").SetAsString(i.saldo);
            cds.FieldByName("especificacao").SetAsString(i.texto);
            cds.Post();
        }
        cds.MergeChangeLog();
        if (!guardar)
            return cds.SaveToXml();
        auto c = m_env.Conectar(TSuiteDatabase::Contabil, 2025);
        c->ExecSQL("INSERT INTO XMLFORFILES (DB, PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DATAHORA) VALUES "
                   "(1, 1, 'APC2025.XML', :A, CURRENT_TIMESTAMP)",
                   {{"A", cds.SaveToXml()}});
        return cds.SaveToXml();
    }
    QByteArray Guardado() {
        auto c = m_env.Conectar();
        return c->ExecSQLScalar("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2026.XML'")
            .toByteArray();
    }
    // While the sequence GEN_TESTE_RECUSA is above 0, a transaction that writes a stored document
    // cannot commit.
    void CriarRecusaDeCommit() {
        Executar(R"SQL(
CREATE SEQUENCE GEN_TESTE_RECUSA;
CREATE EXCEPTION E_TESTE_COMMIT 'commit recusado';
SET TERM ^ ;
CREATE TRIGGER TESTE_MARCA_XML FOR XMLFORFILES BEFORE INSERT OR UPDATE AS
BEGIN
  IF (GEN_ID(GEN_TESTE_RECUSA, 0) > 0) THEN
    RDB$SET_CONTEXT('USER_TRANSACTION', 'RECUSAR_COMMIT', 'S');
END^
CREATE TRIGGER TESTE_RECUSA_COMMIT ON TRANSACTION COMMIT AS
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'RECUSAR_COMMIT') = 'S') THEN
    EXCEPTION E_TESTE_COMMIT;
END^
SET TERM ; ^
)SQL");
    }
    int Documentos() {
        return Escalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2026.XML'").toInt();
    }
};

TEST_P(ApcTest, TheFirstOpeningCarriesThePreviousBalancesAndStoresThePacketAtOnce) {
    DocumentoAnterior();
    TdmAPC apc(*m_dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    ASSERT_EQ(cds->RecordCount(), 3);
    int n = 0;
    for (cds->First(); !cds->Eof(); cds->Next(), ++n) {
        const QString saldo = QString::number(10 * (n + 1));
        EXPECT_EQ(cds->FieldByName("sequencial").AsInteger(), n + 1);
        EXPECT_EQ(cds->FieldByName("vsaldoant").AsString(), saldo);
        EXPECT_EQ(cds->FieldByName("vsaldo").AsString(), saldo);
        for (const char *m : {"vinscricao", "vrecebimento", "vcancelamento", "vemcampacao"}) {
            EXPECT_FALSE(cds->FieldByName(m).IsNull());
            EXPECT_EQ(cds->FieldByName(m).AsString(), "0");
        }
    }
    EXPECT_EQ(m_dialogos->Count(), 0);

    // The stored document: an XML packet with the 13 fields in order.
    TClientDataSet lido;
    lido.SetInterposerRules(false);
    lido.LoadFromXml(Guardado());
    EXPECT_EQ(lido.FieldNames(), QStringList({"sequencial", "empresa", "codorgao", "unidade", "exercicio",
                                              "tplancto", "vsaldoant", "vinscricao", "vrecebimento",
                                              "vcancelamento", "vemcampacao", "vsaldo", "especificacao"}));
    EXPECT_EQ(lido.RecordCount(), 3);
    EXPECT_TRUE(Guardado().contains("<DATAPACKET"));

    // A new row is numbered after the carried ones; a blank registration counts as 0.
    apc.Inserir();
    EXPECT_TRUE(apc.ConfereEntidade("1"));
    EXPECT_EQ(cds->FieldByName("codorgao").AsString(), "12");
    EXPECT_EQ(cds->FieldByName("unidade").AsString(), "3");
    cds->FieldByName("tplancto").SetAsString("04");
    cds->FieldByName("vsaldoant").SetAsString("100");
    cds->FieldByName("vrecebimento").SetAsString("40");
    cds->FieldByName("vemcampacao").SetAsString("5");
    cds->FieldByName("vinscricao").Clear();
    ASSERT_TRUE(apc.Confirmar());
    EXPECT_EQ(cds->FieldByName("sequencial").AsInteger(), 4);
    EXPECT_EQ(cds->FieldByName("vsaldo").AsString(), "65");
    lido.LoadFromXml(Guardado());
    EXPECT_EQ(lido.RecordCount(), 4);

    // An unknown entity is refused.
    m_dialogos->Clear();
    EXPECT_FALSE(apc.ConfereEntidade("999"));
    EXPECT_EQ(m_dialogos->Last().Text, "Entidade Inválida!!!");
}

// A carried item keeps what it is: its number (numbers need not run on), entity with its court code
// and unit, year, kind and description are those of the previous exercise's item; new items are
// numbered after the highest carried number, each after the one before.
TEST_P(ApcTest, ACarriedItemKeepsItsNumberEntityYearKindAndDescription) {
    {
        auto anterior = m_env.NovoDM();
        TdmAPC modelo(*anterior);
        TClientDataSet &cds = modelo.cdsapc;
        cds.CreateDataSet();
        const struct {
            int seq, empresa;
            const char *orgao, *unidade;
            int ano;
            const char *tipo, *texto;
        } itens[] = {{9, 1, "12", "3", 2019, "04", "COTAS CONSORCIO"}, {4, 2, "07", "5", 2023, "02", "MULTAS"}};
        for (const auto &i : itens) {
            cds.Append();
            cds.FieldByName("sequencial").SetAsInteger(i.seq);
            cds.FieldByName("empresa").SetAsInteger(i.empresa);
            cds.FieldByName("codorgao").SetAsString(i.orgao);
            cds.FieldByName("unidade").SetAsString(i.unidade);
            cds.FieldByName("exercicio").SetAsInteger(i.ano);
            cds.FieldByName("tplancto").SetAsString(i.tipo);
            cds.FieldByName("vsaldoant").SetAsString("1");
            cds.FieldByName("especificacao").SetAsString(i.texto);
            cds.Post();
        }
        cds.MergeChangeLog();
        auto c = m_env.Conectar(TSuiteDatabase::Contabil, 2025);
        c->ExecSQL("INSERT INTO XMLFORFILES (DB, PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DATAHORA) VALUES "
                   "(1, 1, 'APC2025.XML', :A, CURRENT_TIMESTAMP)",
                   {{"A", cds.SaveToXml()}});
    }
    TdmAPC apc(*m_dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    // What the generators read: the stored document.
    TClientDataSet lido;
    lido.SetInterposerRules(false);
    lido.LoadFromXml(Guardado());
    ASSERT_EQ(lido.RecordCount(), 2);
    auto linha = [](TClientDataSet &d) {
        QStringList v;
        for (const char *f : {"sequencial", "empresa", "codorgao", "unidade", "exercicio", "tplancto",
                              "especificacao"})
            v << d.FieldByName(f).AsString();
        return v.join('|').toStdString();
    };
    for (const char *esperado : {"9|1|12|3|2019|04|COTAS CONSORCIO", "4|2|07|5|2023|02|MULTAS"}) {
        const QString texto = QString::fromLatin1(esperado).section('|', 6);
        ASSERT_TRUE(lido.Locate("especificacao", texto)) << esperado;
        EXPECT_EQ(linha(lido), esperado);
    }
    apc.Inserir();
    cds->FieldByName("tplancto").SetAsString("01");
    cds->FieldByName("especificacao").SetAsString("NOVO ITEM");
    ASSERT_TRUE(apc.Confirmar());
    EXPECT_EQ(cds->FieldByName("sequencial").AsInteger(), 10);
    // The next one after it: every number is unique in the document.
    apc.Inserir();
    cds->FieldByName("tplancto").SetAsString("03");
    cds->FieldByName("especificacao").SetAsString("OUTRO ITEM");
    ASSERT_TRUE(apc.Confirmar());
    EXPECT_EQ(cds->FieldByName("sequencial").AsInteger(), 11);
}

// Confirming a change keeps the item's number: only an inserted item is numbered, after the highest.
TEST_P(ApcTest, AChangedItemKeepsItsNumberAndTheNextNewOneFollowsTheHighest) {
    DocumentoAnterior();
    TdmAPC apc(*m_dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    ASSERT_TRUE(cds->Locate("sequencial", 2));
    apc.Alterar();
    cds->FieldByName("vinscricao").SetAsString("5");
    ASSERT_TRUE(apc.Confirmar());
    EXPECT_EQ(cds->FieldByName("sequencial").AsInteger(), 2);
    EXPECT_EQ(cds->FieldByName("vsaldo").AsString(), "25");
    TClientDataSet lido;
    lido.SetInterposerRules(false);
    lido.LoadFromXml(Guardado());
    QStringList numeros;
    for (lido.First(); !lido.Eof(); lido.Next())
        numeros << lido.FieldByName("sequencial").AsString() + '=' + lido.FieldByName("vsaldo").AsString();
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({"1=10", "2=25", "3=30"}));

    apc.Inserir();
    cds->FieldByName("tplancto").SetAsString("01");
    ASSERT_TRUE(apc.Confirmar());
    EXPECT_EQ(cds->FieldByName("sequencial").AsInteger(), 4);
}

// The previous balance carried is the previous item's balance. One stored without a balance (an amount
// left blank) carries the balance of its amounts, a blank one counting as 0, as every balance of the
// register: the item is not carried as settled.
TEST_P(ApcTest, AnItemStoredWithoutBalanceCarriesTheBalanceOfItsAmounts) {
    const char *const campos[] = {"vsaldoant",     "vinscricao",  "vrecebimento",
                                  "vcancelamento", "vemcampacao", "vsaldo"};
    const struct {
        int seq;
        const char *valores[6]; // nullptr: blank
        const char *carregado;
    } casos[] = {
        {1, {"10", "5", nullptr, "0", "0", nullptr}, "15"},
        {2, {nullptr, "100", "30", nullptr, "2,5", nullptr}, "72,5"},
        {3, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, "0"},
        // a stored balance is carried as stored
        {4, {"10", "0", "0", "0", "0", "7"}, "7"},
    };
    // The previous document as another program may have stored it: the balance as it was kept.
    TClientDataSet cds;
    cds.SetInterposerRules(false);
    cds.AddFieldDef("sequencial", TFieldType::ftInteger);
    cds.AddFieldDef("empresa", TFieldType::ftInteger);
    cds.AddFieldDef("codorgao", TFieldType::ftString, 2);
    cds.AddFieldDef("unidade", TFieldType::ftString, 2);
    cds.AddFieldDef("exercicio", TFieldType::ftInteger);
    cds.AddFieldDef("tplancto", TFieldType::ftString, 50);
    for (const char *c : campos)
        cds.AddFieldDef(c, TFieldType::ftCurrency);
    cds.AddFieldDef("especificacao", TFieldType::ftString, 200);
    cds.CreateDataSet();
    for (const auto &c : casos) {
        cds.Append();
        cds.FieldByName("sequencial").SetAsInteger(c.seq);
        cds.FieldByName("empresa").SetAsInteger(1);
        cds.FieldByName("exercicio").SetAsInteger(2024);
        cds.FieldByName("tplancto").SetAsString("01");
        for (int i = 0; i < 6; ++i)
            if (c.valores[i])
                cds.FieldByName(campos[i]).SetAsString(QString::fromLatin1(c.valores[i]));
        cds.Post();
    }
    cds.MergeChangeLog();
    auto c = m_env.Conectar(TSuiteDatabase::Contabil, 2025);
    c->ExecSQL("INSERT INTO XMLFORFILES (DB, PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DATAHORA) VALUES "
               "(1, 1, 'APC2025.XML', :A, CURRENT_TIMESTAMP)",
               {{"A", cds.SaveToXml()}});

    TdmAPC apc(*m_dm);
    TClientDataSet *novo = apc.Carrega_Dados();
    ASSERT_NE(novo, nullptr);
    TClientDataSet lido;
    lido.SetInterposerRules(false);
    lido.LoadFromXml(Guardado());
    ASSERT_EQ(lido.RecordCount(), 4);
    for (const auto &caso : casos) {
        ASSERT_TRUE(lido.Locate("sequencial", caso.seq)) << caso.seq;
        for (const char *campo : {"vsaldoant", "vsaldo"})
            EXPECT_EQ(lido.FieldByName(campo).AsCurrency(), StrToCurr(QString::fromLatin1(caso.carregado)))
                << caso.seq << " " << campo << " " << lido.FieldByName(campo).AsString().toStdString();
    }
}

TEST_P(ApcTest, APreviousYearFileInTheFolderIsStoredInThePreviousDatabaseAndCarriedFrom) {
    const QString pasta = m_dm->ConfDb()->PastaDadosAnterior();
    const QString arquivo = pasta.isEmpty() ? QStringLiteral("APC2025.XML") : QDir(pasta).filePath("APC2025.XML");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(DocumentoAnterior(false));
    }
    TdmAPC apc(*m_dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    EXPECT_EQ(cds->RecordCount(), 3) << "the carry-over read the imported document";
    const QString doc = QStringLiteral("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2025.XML'");
    EXPECT_EQ(Escalar(doc, 2025).toInt(), 1) << "the previous exercise's document is a row of its own database";
    EXPECT_EQ(Escalar(doc, 2026).toInt(), 0);
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(arquivo).absoluteDir().filePath("_IMPORTADO_APC2025.XML")));
    TClientDataSet lido;
    lido.SetInterposerRules(false);
    lido.LoadFromXml(Guardado());
    EXPECT_EQ(lido.RecordCount(), 3) << "the exercise's register was carried from it";
    QFile::remove(QFileInfo(arquivo).absoluteDir().filePath("_IMPORTADO_APC2025.XML"));
}

// A file of the document's name in the data folder that is no data packet of the register (another
// program's file, a copy cut short) never takes the place of the stored document: the register opens
// with what it stored, the file stays where it is under its name and the user is told which file it is.
TEST_P(ApcTest, AFileInTheFolderThatIsNoDocumentOfTheRegisterNeverReplacesTheStoredOne) {
    {
        TdmAPC apc(*m_dm);
        TClientDataSet *cds = apc.Carrega_Dados();
        ASSERT_NE(cds, nullptr);
        apc.Inserir();
        cds->FieldByName("empresa").SetAsInteger(1);
        cds->FieldByName("vsaldoant").SetAsString("7");
        ASSERT_TRUE(apc.Confirmar());
    }
    const QByteArray guardado = Guardado();
    ASSERT_FALSE(guardado.isEmpty());
    const QString pasta = m_dm->ConfDb()->PastaDados();
    const QString arquivo = pasta.isEmpty() ? QStringLiteral("APC2026.XML") : QDir(pasta).filePath("APC2026.XML");
    const QString importado = QFileInfo(arquivo).absoluteDir().filePath("_IMPORTADO_APC2026.XML");
    // a data packet that is not the register's (other fields) and a file that is no packet at all
    TClientDataSet outro;
    outro.AddFieldDef("CARGO", TFieldType::ftString, 40);
    outro.CreateDataSet();
    outro.Append();
    outro.FieldByName("CARGO").SetAsString("Prefeito");
    outro.Post();
    outro.MergeChangeLog();
    for (const QByteArray &conteudo : {QByteArray("isto n\xe3o \xe9 um documento do registro"), outro.SaveToXml()}) {
        SCOPED_TRACE(conteudo.left(20).toStdString());
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        TdmAPC apc(*m_dm);
        TClientDataSet *cds = nullptr;
        EXPECT_NO_THROW(cds = apc.Carrega_Dados());
        ASSERT_NE(cds, nullptr);
        EXPECT_EQ(cds->RecordCount(), 1);
        EXPECT_EQ(cds->FieldByName("vsaldoant").AsCurrency(), StrToCurr("7"));
        EXPECT_EQ(Guardado(), guardado);
        EXPECT_TRUE(QFileInfo::exists(arquivo));
        EXPECT_FALSE(QFileInfo::exists(importado));
        ASSERT_GT(m_dialogos->Count(), 0);
        EXPECT_TRUE(m_dialogos->Last().Text.contains(QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath())))
            << m_dialogos->Last().Text.toStdString();
    }
    QFile::remove(arquivo);
    QFile::remove(importado);
}

TEST_P(ApcTest, DeletingTheOnlyRowRemovesTheDocumentAndTheNextOpeningCarriesOverAgain) {
    {
        TdmAPC apc(*m_dm);
        TClientDataSet *cds = apc.Carrega_Dados();
        ASSERT_NE(cds, nullptr);
        EXPECT_EQ(cds->RecordCount(), 0);
        EXPECT_EQ(Documentos(), 1); // the empty document is stored at once
        apc.Inserir();
        cds->FieldByName("empresa").SetAsInteger(1);
        cds->FieldByName("vsaldoant").SetAsString("7");
        ASSERT_TRUE(apc.Confirmar());
        EXPECT_EQ(cds->FieldByName("sequencial").AsInteger(), 1);

        m_dialogos->QueueAnswer(mrNo);
        EXPECT_FALSE(apc.Excluir());
        EXPECT_EQ(m_dialogos->Last().Text, "Deseja realmente excluir o registro selecionado?");
        EXPECT_TRUE(apc.Excluir());
        EXPECT_EQ(m_dialogos->Last().Text, "Registro excluído com sucesso!");
        EXPECT_EQ(Documentos(), 0);
    }
    DocumentoAnterior();
    TdmAPC apc(*m_dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    EXPECT_EQ(cds->RecordCount(), 3);
    EXPECT_EQ(Documentos(), 1);
}

TEST_P(ApcTest, AnUnreachablePreviousExerciseGivesNoDatasetAndStoresNothing) {
    ASSERT_TRUE(QFile::remove(m_env.Arquivo(TSuiteDatabase::Contabil, 2025)));
    TdmAPC apc(*m_dm);
    EXPECT_EQ(apc.Carrega_Dados(), nullptr);
    EXPECT_EQ(Documentos(), 0);
}

TEST_P(ApcTest, TheSecondOfTwoUsersSavingInTurnIsToldAndReloaded) {
    DocumentoAnterior();
    auto outroDm = m_env.NovoDM();
    TdmAPC primeiro(*m_dm);
    ASSERT_NE(primeiro.Carrega_Dados(), nullptr);
    TdmAPC segundo(*outroDm);
    ASSERT_NE(segundo.Carrega_Dados(), nullptr);

    primeiro.Inserir();
    primeiro.cdsapc.FieldByName("especificacao").SetAsString("DO PRIMEIRO");
    ASSERT_TRUE(primeiro.Confirmar());
    m_dialogos->Clear();

    segundo.Inserir();
    segundo.cdsapc.FieldByName("especificacao").SetAsString("DO SEGUNDO");
    EXPECT_FALSE(segundo.Confirmar());
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text,
              "O documento APC foi alterado por outro usuário. Os dados serão recarregados.");
    // The first user's row is kept and the second now sees it.
    EXPECT_EQ(segundo.cdsapc.RecordCount(), 4);
    EXPECT_TRUE(segundo.cdsapc.Locate("especificacao", "DO PRIMEIRO"));
    EXPECT_TRUE(Guardado().contains("DO PRIMEIRO"));
    EXPECT_FALSE(Guardado().contains("DO SEGUNDO"));

    // After the reload the second user saves normally, and the first is now the stale one.
    segundo.Inserir();
    segundo.cdsapc.FieldByName("especificacao").SetAsString("DO SEGUNDO");
    EXPECT_TRUE(segundo.Confirmar());
    EXPECT_EQ(segundo.cdsapc.FieldByName("sequencial").AsInteger(), 5);
    primeiro.cdsapc.First();
    primeiro.Alterar();
    EXPECT_FALSE(primeiro.Confirmar());
}

// A store whose commit the database refuses leaves the stored document as it was, and is no change
// of another desk: the next confirmation stores the row that was typed.
TEST_P(ApcTest, AStoreWhoseCommitFailsIsStoredWholeByTheNextConfirmation) {
    DocumentoAnterior();
    // the commit triggers are read when a desk connects: this desk connects after them
    CriarRecusaDeCommit();
    auto dm = m_env.NovoDM();
    TdmAPC apc(*dm);
    ASSERT_NE(apc.Carrega_Dados(), nullptr);
    Executar("ALTER SEQUENCE GEN_TESTE_RECUSA RESTART WITH 1");
    const QByteArray antes = Guardado();
    apc.Inserir();
    apc.cdsapc.FieldByName("especificacao").SetAsString("CREDITO NOVO");
    bool gravou = true;
    try {
        gravou = apc.Confirmar();
    } catch (const std::exception &) {
        gravou = false;
    }
    EXPECT_FALSE(gravou);
    EXPECT_EQ(Guardado(), antes);
    EXPECT_FALSE(dm->Conexao.InTransaction());

    Executar("ALTER SEQUENCE GEN_TESTE_RECUSA RESTART WITH 0");
    m_dialogos->Clear();
    EXPECT_TRUE(apc.Confirmar());
    for (const auto &r : m_dialogos->Registros())
        EXPECT_NE(r.Text, QStringLiteral("O documento APC foi alterado por outro usuário. Os dados serão "
                                         "recarregados."));
    EXPECT_TRUE(Guardado().contains("CREDITO NOVO"));
    EXPECT_EQ(apc.cdsapc.RecordCount(), 4);
}

// A deletion whose commit fails leaves the row both stored and in the list.
TEST_P(ApcTest, ADeletionWhoseCommitFailsKeepsTheRowInTheList) {
    DocumentoAnterior();
    CriarRecusaDeCommit();
    auto dm = m_env.NovoDM();
    TdmAPC apc(*dm);
    ASSERT_NE(apc.Carrega_Dados(), nullptr);
    Executar("ALTER SEQUENCE GEN_TESTE_RECUSA RESTART WITH 1");
    const QByteArray antes = Guardado();
    ASSERT_TRUE(apc.cdsapc.Locate("especificacao", "MULTAS"));
    m_dialogos->Clear();
    EXPECT_FALSE(apc.Excluir());
    ASSERT_GE(m_dialogos->Count(), 2);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith("Erro ao tentar excluir o registro! \r\r"))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(Guardado(), antes);
    EXPECT_EQ(apc.cdsapc.RecordCount(), 3);
    EXPECT_TRUE(apc.cdsapc.Locate("especificacao", "MULTAS"));

    // Once the database takes it, the row goes from both.
    Executar("ALTER SEQUENCE GEN_TESTE_RECUSA RESTART WITH 0");
    ASSERT_TRUE(apc.cdsapc.Locate("especificacao", "MULTAS"));
    EXPECT_TRUE(apc.Excluir());
    EXPECT_EQ(apc.cdsapc.RecordCount(), 2);
    EXPECT_FALSE(Guardado().contains("MULTAS"));
}

// Two desks open the register of a new exercise at once: the second finds no document, and while it
// reaches the previous exercise the first stores the carried one. Its own store is then refused as a
// conflict and it loads the first desk's document: that is the register it shows, and no error.
TEST_P(ApcTest, TheSecondDeskOpeningWhileTheFirstStoresTheCarriedDocumentShowsItWithoutAnError) {
    DocumentoAnterior();
    auto outroDm = m_env.NovoDM();
    TdmAPC primeiro(*outroDm);
    TdmAPC segundo(*m_dm);
    if (m_dm->ConexaoAnt.Connected())
        m_dm->ConexaoAnt.Close();
    bool primeiroAbriu = false;
    m_dm->ConexaoAnt.AddAfterConnect([&](TFDConnection &) {
        if (!primeiroAbriu) {
            primeiroAbriu = true;
            primeiro.Carrega_Dados();
        }
    });
    TClientDataSet *cds = nullptr;
    try {
        cds = segundo.Carrega_Dados();
    } catch (const EZuvError &e) {
        FAIL() << e.Message().toStdString();
    }
    ASSERT_TRUE(primeiroAbriu);
    ASSERT_NE(cds, nullptr);
    EXPECT_EQ(cds->RecordCount(), 3);
    EXPECT_EQ(Documentos(), 1);
    for (const auto &r : m_dialogos->Registros())
        EXPECT_NE(r.Text, QStringLiteral("Erro ao salvar os dados!"));
    // the reloaded register saves as any other
    segundo.Inserir();
    segundo.cdsapc.FieldByName("especificacao").SetAsString("DO SEGUNDO");
    EXPECT_TRUE(segundo.Confirmar());
    EXPECT_TRUE(Guardado().contains("DO SEGUNDO"));
}

TEST_P(ApcTest, TheListPrintsTheKindsInWordsAnUnknownKindAsItsCodeAndTheTotals) {
    DocumentoAnterior();
    TdmAPC apc(*m_dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    apc.Inserir();
    cds->FieldByName("tplancto").SetAsString("07");
    cds->FieldByName("especificacao").SetAsString("TIPO DESCONHECIDO");
    ASSERT_TRUE(apc.Confirmar());
    EXPECT_EQ(apc.relatorio().FileName(), TCabecalhoCliente::ArquivoPdf("APC.pdf"));
    EXPECT_EQ(apc.relatorio().PageSetup().Orientation, QPageLayout::Landscape);
    const QString pdf = ArquivoPdf("apc.pdf");
    apc.relatorio().ExportPdf(pdf);
    const QString texto = TextoPdf(pdf);
    for (const char *esperado : {"Listagem do Ativo Permanente - APC", "MUNICIPIO DE TESTE",
                                 "Dívida Ativa Tributária", "Dívida Ativa não Tributária",
                                 "Valores (Ações, etc..)", "IPTU INSCRITO", "Saldo", "Data:", "Hora:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The unknown kind prints its code, not the words of the line before.
    const QRegularExpression desconhecido("07\\s+TIPO DESCONHECIDO");
    EXPECT_TRUE(desconhecido.match(texto).hasMatch()) << texto.toStdString();
    // 10 + 20 + 30 (+ 0): previous balance and balance; the four movements 0; in reais.
    const QRegularExpression total(
        "Total\\s+R\\$ 60,00\\s+R\\$ 0,00\\s+R\\$ 0,00\\s+R\\$ 0,00\\s+R\\$ 0,00\\s+R\\$ 60,00");
    EXPECT_TRUE(total.match(texto).hasMatch()) << texto.toStdString();
}

// The APC and BLP files carry every amount in cents: an amount typed with more places is kept in
// cents (halves away from zero), and the balance is the sum of those cents, as the file shows them.
TEST_P(ApcTest, AmountsTypedBeyondTheCentsAreKeptInCentsAndTheBalanceAddsThem) {
    TdmAPC apc(*m_dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    const char *const campos[] = {"vsaldoant", "vinscricao", "vrecebimento", "vcancelamento", "vemcampacao",
                                  "vsaldo"};
    struct TCaso {
        const char *especificacao;
        const char *digitados[5];
        const char *gravados[6];
    } casos[] = {
        // 0,01 + 0,01: the balance of the cents, not 0,005 + 0,005
        {"MEIOS CENTAVOS", {"0,005", "0,005", "0", "0", "0"}, {"0,01", "0,01", "0", "0", "0", "0,02"}},
        // 10,00 + 0,00 - 0,02 - 0,01 + 1,24
        {"CASAS A MAIS",
         {"10,004", "0,0049", "0,015", "0,0051", "1,2351"},
         {"10", "0", "0,02", "0,01", "1,24", "11,21"}},
        // a negative half goes away from zero as well: 5,00 - 0,01
        {"NEGATIVO", {"5", "-0,005", "0", "0", "0"}, {"5", "-0,01", "0", "0", "0", "4,99"}},
    };
    for (const TCaso &c : casos) {
        apc.Inserir();
        cds->FieldByName("tplancto").SetAsString("01");
        cds->FieldByName("especificacao").SetAsString(c.especificacao);
        for (int i = 0; i < 5; ++i)
            cds->FieldByName(campos[i]).SetAsString(QString::fromLatin1(c.digitados[i]));
        ASSERT_TRUE(apc.Confirmar()) << c.especificacao;
    }
    // What the generators read: the stored document.
    TClientDataSet lido;
    lido.SetInterposerRules(false);
    lido.LoadFromXml(Guardado());
    ASSERT_EQ(lido.RecordCount(), 3);
    for (const TCaso &c : casos) {
        ASSERT_TRUE(lido.Locate("especificacao", QString::fromLatin1(c.especificacao))) << c.especificacao;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lido.FieldByName(campos[i]).AsCurrency(), StrToCurr(QString::fromLatin1(c.gravados[i])))
                << c.especificacao << " " << campos[i] << " " << lido.FieldByName(campos[i]).AsString().toStdString();
    }
}

// Dropping what was typed and deleting an item are each a confirmation with "yes" and "no", "yes"
// proposed; "no" changes nothing.
TEST_P(ApcTest, CancellingAndDeletingAskYesOrNoWithYesProposed) {
    TdmAPC apc(*m_dm);
    TClientDataSet *cds = apc.Carrega_Dados();
    ASSERT_NE(cds, nullptr);
    apc.Inserir();
    cds->FieldByName("empresa").SetAsInteger(1);
    cds->FieldByName("especificacao").SetAsString("ITEM");
    ASSERT_TRUE(apc.Confirmar());
    const struct {
        const char *texto;
        std::function<bool()> pergunta;
    } casos[] = {
        {"Deseja cancelar a digitação sem salvar?", [&] { return apc.Cancelar(); }},
        {"Deseja realmente excluir o registro selecionado?", [&] { return apc.Excluir(); }},
    };
    for (const auto &c : casos) {
        m_dialogos->Clear();
        m_dialogos->QueueAnswer(mrNo);
        EXPECT_FALSE(c.pergunta()) << c.texto;
        ASSERT_EQ(m_dialogos->Count(), 1) << c.texto;
        const auto caixa = m_dialogos->Last();
        EXPECT_EQ(caixa.Text, QString::fromUtf8(c.texto));
        EXPECT_EQ(caixa.Kind, TMsgDlgType::mtConfirmation) << c.texto;
        EXPECT_EQ(caixa.Buttons, mbYesNo) << c.texto;
        EXPECT_EQ(caixa.DefaultButton, mbYes) << c.texto;
    }
    EXPECT_EQ(cds->RecordCount(), 1);
    TClientDataSet lido;
    lido.SetInterposerRules(false);
    lido.LoadFromXml(Guardado());
    EXPECT_EQ(lido.RecordCount(), 1);
}

TEST(ApcTipos, EachKnownKindInWordsAndAnyOtherAsItsCode) {
    const QList<QPair<QString, QString>> casos = {{"01", "Dívida Ativa Tributária"},
                                                  {"02", "Dívida Ativa não Tributária"},
                                                  {"03", "Valores (Ações, etc..)"},
                                                  {"04", "Diversos (Cotas Consórcio, etc...)"},
                                                  {"05", "05"},
                                                  {"", ""}};
    for (const auto &[codigo, texto] : casos)
        EXPECT_EQ(TdmAPC::DescricaoTipo(codigo), texto) << codigo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, ApcTest, ::testing::ValuesIn(kBackends), NomeBackend);

} // namespace
