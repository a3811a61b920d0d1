// Procurement records, stored documents and the XML document store.
#include "ModelFixture.h"
#include "model/Repositorios.h"

#include <QBuffer>

namespace {

// Tests the repositories for procurement records, stored documents and XML packets on one small
// script. In the script a document's TIPO is the CODIGO of a MODELO_RTF row, and that row's
// CODIGO_TCE is the type a caller asks for. The XML tests use none of these rows: they build
// datasets with novoPacote, store them in XMLFORFILES under a file name and load them back.
const char *kLicitacoes = R"(
INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (1, 1, '2026');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC) VALUES (1, 100, 12, 1, '000012/26');
INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC) VALUES (1, 101, 13, 1, '000013/26');
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 50, 'EDITAL', 7);
INSERT INTO MODELO_RTF (DB, CODIGO, TITULO, CODIGO_TCE) VALUES (1, 51, 'HOMOLOGACAO', 34);
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, NUMLIC, TIPO, TPARQDIGITAL) VALUES (1, 900, 12, 50, 'PDF');
INSERT INTO DOCUMENTOS_RTF (DB, PK_DOCUMENTOS_RTF, NUMLIC, TIPO, TPARQDIGITAL) VALUES (1, 901, 12, 51, 'PDF');
)";

class OutrosRepositoriosTest : public ModelDbTest {
protected:
    void SetUp() override {
        ModelDbTest::SetUp();
        Script(kLicitacoes);
    }
};

TEST_F(OutrosRepositoriosTest, CarregarLicitacaoByNumber) {
    auto repo = TQUVARepositorioFactory::LicitacaoRepositorio(conn.get());
    std::unique_ptr<TLicitacao> lic;
    repo->CarregarLicitacao(13, lic);
    ASSERT_TRUE(lic);
    EXPECT_EQ(lic->NUMLIC(), 13);
    EXPECT_EQ(lic->PROCLIC(), "000013/26");
    EXPECT_EQ(lic->PK_CADLIC(), 101);
    // A number that isn't found raises no error; the caller has to test the pointer.
    repo->CarregarLicitacao(99, lic);
    EXPECT_FALSE(lic) << "the record held is freed";
    EXPECT_EQ(TCADLICTabela::GetTabela(), "CADLIC");
}

TEST_F(OutrosRepositoriosTest, CarregarDocumentoByCourtDocumentType) {
    // The length is passed because the zero byte after the line break would end the array if it
    // were read as a C string. The 16th byte is the literal's own terminator.
    const QByteArray pdf("%PDF-1.4\n\x00\xff fim", 16);
    conn->ExecSQL("UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = :A WHERE PK_DOCUMENTOS_RTF = 901",
                  QVariantMap{{"A", pdf}});
    auto repo = TQUVARepositorioFactory::DocumentosRTFRepositorio(conn.get());
    std::unique_ptr<TDocumentosRTF> doc;
    // Type 34 leads to model 51 and so to document 901; type 7 below leads to model 50 and
    // document 900.
    repo->CarregarDocumento(12, 34, doc);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->PK_DOCUMENTOS_RTF(), 901);
    EXPECT_EQ(doc->ARQDIGITAL(), pdf);
    repo->CarregarDocumento(12, 7, doc);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->PK_DOCUMENTOS_RTF(), 900);
    // Document 900 has no file. The object still held the bytes of 901, so this also shows that a
    // reload leaves nothing behind.
    EXPECT_TRUE(doc->ARQDIGITAL().isEmpty());
    // Procurement 13 exists but has no documents, and that too gives an empty pointer.
    repo->CarregarDocumento(13, 7, doc);
    EXPECT_FALSE(doc);
}

// Builds an open dataset with one record per name, with CODIGO counting from 1. The dataset is
// created with dono as its owner, so the tests don't delete it themselves.
TClientDataSet *novoPacote(QObject *dono, const QStringList &nomes) {
    auto ds = new TClientDataSet(dono);
    ds->AddFieldDef("CODIGO", TFieldType::ftInteger);
    ds->AddFieldDef("NOME", TFieldType::ftString, 60);
    ds->CreateDataSet();
    int n = 0;
    for (const QString &nome : nomes) {
        ds->Append();
        ds->FieldByName("CODIGO").SetAsInteger(++n);
        ds->FieldByName("NOME").SetAsString(nome);
        ds->Post();
    }
    // Folds the appended records into the base data, so that they don't count as pending inserts.
    ds->MergeChangeLog();
    return ds;
}

TEST_F(OutrosRepositoriosTest, ArquivoXmlRoundTripInsertsThenEdits) {
    QObject dono;
    auto repo = TQUVARepositorioFactory::ArquivosXMLRepositorio(conn.get());
    repo->SalvarArquivo("apc2026.xml", novoPacote(&dono, {QString::fromUtf8("JOÃO"), "MARIA"}));
    // The name is stored in upper case, which is why the differently written names below all reach
    // this row.
    EXPECT_EQ(Scalar("SELECT NOMEARQUIVO FROM XMLFORFILES").toString(), "APC2026.XML");
    EXPECT_EQ(Scalar("SELECT DB FROM XMLFORFILES").toInt(), 1);
    EXPECT_GT(Scalar("SELECT PK_XMLFORFILES FROM XMLFORFILES").toLongLong(), 0);
    EXPECT_FALSE(Scalar("SELECT DATAHORA FROM XMLFORFILES").isNull());

    repo->SalvarArquivo("APC2026.xml", novoPacote(&dono, {"PEDRO"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM XMLFORFILES").toInt(), 1) << "the row of that name is edited";

    TClientDataSet lido;
    repo->CarregarArquivo("Apc2026.XML", &lido);
    ASSERT_TRUE(lido.Active());
    // One record and not three: the second save replaced the packet with JOÃO and MARIA instead of
    // adding to it.
    ASSERT_EQ(lido.RecordCount(), 1);
    EXPECT_EQ(lido.FieldByName("NOME").AsString(), "PEDRO");
}

TEST_F(OutrosRepositoriosTest, ArquivoXmlMissingRowOrBadArguments) {
    QObject dono;
    auto repo = TQUVARepositorioFactory::ArquivosXMLRepositorio(conn.get());
    TClientDataSet *ds = novoPacote(&dono, {"FICA"});
    repo->CarregarArquivo("nao-existe.xml", ds);
    EXPECT_EQ(ds->RecordCount(), 1) << "left as it was";
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), "FICA");

    // Inserted by plain SQL, because SalvarArquivo refuses a missing dataset and so can't make a
    // row without a packet.
    conn->ExecSQL("INSERT INTO XMLFORFILES (DB, PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO) VALUES (1, 5, "
                  "'VAZIO.XML', NULL)");
    repo->CarregarArquivo("vazio.xml", ds);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), "FICA") << "a NULL packet leaves the dataset too";

    // Runs a call and returns its error message, or an empty string if it raised nothing, so a
    // call that wrongly succeeds fails the comparison.
    const auto mensagem = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const EZuvError &e) {
            return e.Message();
        }
        return QString();
    };
    // Each call breaks only one rule, either the dataset or the name, so the message shows which
    // check answered. Spaces alone count as an empty name.
    EXPECT_EQ(mensagem([&] { repo->CarregarArquivo("a.xml", nullptr); }),
              QString::fromUtf8("DataSet não foi inicializado."));
    EXPECT_EQ(mensagem([&] { repo->SalvarArquivo("a.xml", nullptr); }),
              QString::fromUtf8("DataSet não foi inicializado."));
    EXPECT_EQ(mensagem([&] { repo->CarregarArquivo("  ", ds); }),
              QString::fromUtf8("Nome do arquivo não pode ser vazio."));
    EXPECT_EQ(mensagem([&] { repo->SalvarArquivo("", ds); }),
              QString::fromUtf8("Nome do arquivo não pode ser vazio."));
}

} // namespace
