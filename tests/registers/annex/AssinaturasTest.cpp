// The report signatures: the stored document, the entity list, editing, copying, offices and the
// binding of a report's three signature blocks.
#include "AnexosFixture.h"
#include "registers/annex/RelListagens.h"

namespace {

// Drives TDMAssinaturaRelatorios over a test connection and checks how signatures are listed,
// edited, saved, copied and printed. Each test starts from the dm loaded in SetUp, selects an
// entity in qryEntidades, and works on the current row of cdsAssinaturas, which follows that
// selection. An edit starts with Alterar and ends in Salvar, which writes the XML document to
// XMLFORFILES and reloads, or in Cancelar. The printing tests save first, because the report
// shares only the connection with dm and so sees the signatures through the database.
class AssinaturasTest : public AnexosTest {
protected:
    // The base SetUp has to come first, since dm is built on the inherited conn. Constructing dm
    // loads nothing; the list and the signature rows appear only with GetAssinaturasEntidades.
    void SetUp() override {
        AnexosTest::SetUp();
        dm = std::make_unique<TDMAssinaturaRelatorios>(nullptr, conn.get());
        dm->GetAssinaturasEntidades();
    }
    // Selects through the entity list, so the signature row moves along with it. The fatal
    // assertion ends only this helper, not the calling test, which goes on with its next line.
    void Ir(int empresa) { ASSERT_TRUE(dm->qryEntidades.Locate("EMPRESA", empresa)); }
    // Reads the current row as text, which is why numeric fields are compared with strings such as
    // "2".
    QString Campo(const char *nome) { return dm->cdsAssinaturas.FieldByName(nome).AsString(); }
    // Writes to the current row; the tests call Alterar beforehand to open it for editing.
    void Definir(const char *nome, const QVariant &v) { dm->cdsAssinaturas.FieldByName(nome).SetValue(v); }
    // Counts every stored document, whatever its name, so 0 proves that nothing at all was
    // written.
    int Documentos() { return conn->ExecSQLScalar("SELECT COUNT(*) FROM XMLFORFILES").toInt(); }

    std::unique_ptr<TDMAssinaturaRelatorios> dm;
};

TEST_F(AssinaturasTest, WithoutAStoredDocumentEveryEntityAndTheConsolidatedViewShowAllThree) {
    QStringList entidades;
    for (dm->qryEntidades.First(); !dm->qryEntidades.Eof(); dm->qryEntidades.Next())
        entidades << dm->qryEntidades.FieldByName("Entidade").AsString();
    // The incorporated entity 3 is not listed.
    EXPECT_EQ(entidades, (QStringList{"0 - CONSOLIDADO", "1 - PREFEITURA MUNICIPAL DE TESTE",
                                      "2 - FUNDO MUNICIPAL DO FUNDEB"}));
    ASSERT_EQ(dm->cdsAssinaturas.RecordCount(), 3);
    // This walk moves the signature dataset directly, not through the list, and leaves it at its
    // end. The later Ir(2) therefore has to bring it back to a row.
    for (dm->cdsAssinaturas.First(); !dm->cdsAssinaturas.Eof(); dm->cdsAssinaturas.Next())
        for (const char *f : {"FAZ_ESQUERDA", "FAZ_CENTRO", "FAZ_DIREITA"}) {
            EXPECT_TRUE(dm->cdsAssinaturas.FieldByName(f).AsBoolean()) << f;
            EXPECT_TRUE(Campo("NOME_ESQUERDA").isEmpty());
        }
    // Nothing is written until the user saves; "CONSOLIDADO" never reaches TABEMPRESA.
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 0").toInt(), 0);
    // Moving in the list moves the signatures with it.
    Ir(2);
    EXPECT_EQ(Campo("COD_EMPRESA"), "2");
}

TEST_F(AssinaturasTest, ConfirmWithoutAlterIsRefusedAndASavedDocumentLoadsBackEqual) {
    Ir(1);
    // Salvar reports a missing Alterar through its result, not by throwing, and the same row can
    // then be edited normally.
    auto r = dm->Salvar();
    EXPECT_FALSE(r->Sucesso());
    EXPECT_EQ(r->GetMensagem(), "Altere primeiro uma assinatura.");

    ASSERT_TRUE(dm->Alterar()->Sucesso());
    Definir("NOME_ESQUERDA", "JOSE PREFEITO");
    Definir("CPF_ESQUERDA", "111.111.111-11");
    Definir("CARGO_ESQUERDA", "PREFEITO");
    Definir("TIPO_ESQUERDA", 1);
    Definir("FAZ_CENTRO", false);
    r = dm->Salvar();
    ASSERT_TRUE(r->Sucesso()) << r->GetMensagem().toStdString();
    // One document holds the signatures of all the entities, so saving entity 1 gives a count of
    // 1, not 3.
    EXPECT_EQ(Documentos(), 1);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT NOMEARQUIVO FROM XMLFORFILES").toString(),
              "ASSINATURA_RELATORIO.XML");
    // Back on the same entity after the reload.
    EXPECT_EQ(dm->qryEntidades.FieldByName("EMPRESA").AsInteger(), 1);
    EXPECT_EQ(Campo("NOME_ESQUERDA"), "JOSE PREFEITO");

    // A second module shares only the connection with dm, so the edited values can reach it only
    // by way of the stored document.
    TDMAssinaturaRelatorios outro(nullptr, conn.get());
    outro.GetAssinaturasEntidades();
    ASSERT_EQ(outro.cdsAssinaturas.RecordCount(), 3);
    ASSERT_TRUE(outro.cdsAssinaturas.Locate("COD_EMPRESA", "1"));
    // Both datasets must stand on entity 1 before the loop, because FieldByName reads whichever
    // row is current.
    ASSERT_TRUE(dm->cdsAssinaturas.Locate("COD_EMPRESA", "1"));
    for (const QString &f : dm->cdsAssinaturas.FieldNames())
        EXPECT_EQ(outro.cdsAssinaturas.FieldByName(f).Value(), dm->cdsAssinaturas.FieldByName(f).Value())
            << f.toStdString();
    // Checked apart from the loop: equality alone would also hold if both modules had fallen back
    // to the default of true.
    EXPECT_FALSE(outro.cdsAssinaturas.FieldByName("FAZ_CENTRO").AsBoolean());
}

// A store that refuses the document: the error says so with the database's reason on the next line,
// nothing is stored or reloaded, and the edited texts stay for another try.
TEST_F(AssinaturasTest, AStoreThatRefusesTheDocumentIsAnErrorAndKeepsTheEdits) {
    // The exception must exist before the trigger that raises it. Its text is what the test later
    // looks for in the error message.
    Exec("CREATE EXCEPTION E_ARQUIVO_RECUSADO 'documento recusado'");
    // Covers insert and update, so the store refuses the document whichever way Salvar writes it.
    Exec("CREATE TRIGGER T_RECUSA_ARQUIVO FOR XMLFORFILES BEFORE INSERT OR UPDATE AS "
         "BEGIN EXCEPTION E_ARQUIVO_RECUSADO; END");
    Ir(2);
    ASSERT_TRUE(dm->Alterar()->Sucesso());
    Definir("NOME_ESQUERDA", "JOANA GESTORA");
    const auto r = dm->Salvar();
    ASSERT_FALSE(r->Sucesso());
    EXPECT_TRUE(r->GetMensagem().startsWith("Falha ao tentar salvar a assinatura. O seguinte erro ocorreu:\n"))
        << r->GetMensagem().toStdString();
    EXPECT_TRUE(r->GetMensagem().contains("documento recusado")) << r->GetMensagem().toStdString();
    EXPECT_EQ(Documentos(), 0);
    // The list and the signature row are both still on entity 2, and the typed name is still
    // there.
    EXPECT_EQ(dm->qryEntidades.FieldByName("EMPRESA").AsInteger(), 2);
    EXPECT_EQ(Campo("COD_EMPRESA"), "2");
    EXPECT_EQ(Campo("NOME_ESQUERDA"), "JOANA GESTORA");
}

// Alterar needs a current entity and row; Cancelar drops the edits and always succeeds; an entity of
// the list without a signature row is reported when the list moves to it.
TEST_F(AssinaturasTest, AlterNeedsARowCancelDropsTheEditsAndAMissingRowIsReported) {
    // Never loaded: without GetAssinaturasEntidades there is no current entity, so Alterar has
    // nothing to open.
    TDMAssinaturaRelatorios vazio(nullptr, conn.get());
    auto r = vazio.Alterar();
    EXPECT_FALSE(r->Sucesso());
    EXPECT_EQ(r->GetMensagem(), "Nenhum registro foi selecionado.");
    r = vazio.Cancelar();
    EXPECT_TRUE(r->Sucesso());
    EXPECT_TRUE(r->GetMensagem().isEmpty());

    Ir(1);
    ASSERT_TRUE(dm->Alterar()->Sucesso());
    Definir("NOME_ESQUERDA", "JOSE PREFEITO");
    r = dm->Cancelar();
    EXPECT_TRUE(r->Sucesso());
    // Back in browse state on the same row, with the name blank again as it was loaded.
    EXPECT_EQ(dm->cdsAssinaturas.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Campo("COD_EMPRESA"), "1");
    EXPECT_TRUE(Campo("NOME_ESQUERDA").isEmpty());
    EXPECT_EQ(Documentos(), 0);

    // Positions the signature dataset directly, so the list stays on entity 1 and the Locate below
    // is a real move to 2. The row is deleted only from the dataset, while the list still offers
    // the entity.
    ASSERT_TRUE(dm->cdsAssinaturas.Locate("COD_EMPRESA", "2"));
    dm->cdsAssinaturas.Delete();
    // A try block instead of EXPECT_THROW, so that the message can be checked as well as the
    // exception type.
    try {
        dm->qryEntidades.Locate("EMPRESA", 2);
        FAIL() << "moved to an entity without signatures";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), "Não foi possível localizar as assinaturas da entidade. Por favor entre em "
                               "contato com o suporte.");
    }
}

TEST_F(AssinaturasTest, CopyingTakesTheTextsAndKeepsTheTargetsFlags) {
    Ir(1);
    ASSERT_TRUE(dm->Alterar()->Sucesso());
    Definir("NOME_DIREITA", "MARIA CONTADORA");
    Definir("CARGO_DIREITA", "CONTADORA");
    Definir("TIPO_DIREITA", 2);
    ASSERT_TRUE(dm->Salvar()->Sucesso());

    Ir(2);
    ASSERT_TRUE(dm->Alterar()->Sucesso());
    // Entity 1 keeps this flag at its default of true. With false here, the two rows differ, and
    // the last check can tell whether the copy touched the target's flag.
    Definir("FAZ_ESQUERDA", false);
    ASSERT_TRUE(dm->Salvar()->Sucesso());
    // CopiarAssinatura receives only the source's code; the target is the entity currently
    // selected in the list.
    Ir(2);
    auto r = dm->CopiarAssinatura("1");
    ASSERT_TRUE(r->Sucesso()) << r->GetMensagem().toStdString();
    EXPECT_EQ(r->GetMensagem(), "Assinatura copiada com sucesso.");
    ASSERT_TRUE(dm->cdsAssinaturas.Locate("COD_EMPRESA", "2"));
    EXPECT_EQ(Campo("NOME_DIREITA"), "MARIA CONTADORA");
    EXPECT_EQ(Campo("CARGO_DIREITA"), "CONTADORA");
    EXPECT_EQ(Campo("TIPO_DIREITA"), "2");
    EXPECT_FALSE(dm->cdsAssinaturas.FieldByName("FAZ_ESQUERDA").AsBoolean()); // the target's own flag
}

TEST_F(AssinaturasTest, CopyingFromAnIncorporatedEntityFailsAndChangesNothing) {
    Ir(1);
    // A snapshot of the whole dataset, so the comparison at the end notices a change in any row,
    // not just the current one.
    const QByteArray antes = dm->cdsAssinaturas.SaveToXml();
    try {
        // Entity 3 has no signature row to copy from. This case throws, unlike a refused Salvar,
        // which returns a failed result.
        dm->CopiarAssinatura("3");
        FAIL() << "copy from an entity without signatures";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), "Entidade não encontrada para efetuar a copia das assinaturas.");
    }
    EXPECT_EQ(dm->cdsAssinaturas.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Campo("COD_EMPRESA"), "1");
    EXPECT_EQ(dm->cdsAssinaturas.SaveToXml(), antes);
    EXPECT_EQ(Documentos(), 0);
}

TEST_F(AssinaturasTest, OfficesFillNameOfficeAndDocumentFromTheEntity) {
    Exec("UPDATE TABEMPRESA SET NOME_ORDENA = 'ANA ORDENADORA', CARGO_ORDENA = 'SECRETÁRIA DE ADMINISTRAÇÃO', "
         "CPF_ORDENA = '444.444.444-44', NOME_FINAN = 'RUI FINANCAS', CARGO_FINAN = 'SECRETÁRIO DE FINANÇAS', "
         "CPF_FINAN = '555.555.555-55' WHERE EMPRESA = 1");
    // Each case gives an entity and an office, then the name, office text and document expected
    // for them.
    const struct {
        int empresa, cargo;
        const char *nome, *cargoTexto, *documento;
    } casos[] = {
        {1, tcContador, "MARIA CONTADORA", "CONTADORA", "222.222.222-22"},
        {1, tcAutoridade, "JOSE PREFEITO", "PREFEITO", "111.111.111-11"},
        {1, tcTesoureiro, "PEDRO TESOUREIRO", "TESOUREIRO", "333.333.333-33"},
        {1, tcAutorizadorDespesa, "ANA ORDENADORA", "SECRETÁRIA DE ADMINISTRAÇÃO", "444.444.444-44"},
        {1, tcSecretarioFinancas, "RUI FINANCAS", "SECRETÁRIO DE FINANÇAS", "555.555.555-55"},
        {1, tcNenhum, "", "", ""},
        // "CONSOLIDADO" has no entity record: any office clears the texts
        {0, tcContador, "", "", ""},
    };
    for (const auto &c : casos) {
        // A fresh pointer for each case, so the values checked can only come from this call.
        std::unique_ptr<TAssinaturaRelatorio> a;
        dm->GetAssinaturaCargoEntidade(c.empresa, c.cargo, a);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->CodigoEntidade, c.empresa);
        // The entity code and the show flag are filled in even where the three texts come back
        // empty, as for tcNenhum or entity 0.
        EXPECT_TRUE(a->MostrarNoRelatorio);
        EXPECT_EQ(a->Nome, c.nome);
        EXPECT_EQ(a->Cargo, c.cargoTexto);
        EXPECT_EQ(a->Documento, c.documento);
    }
    std::unique_ptr<TAssinaturaRelatorio> a;
    // Entity 0 is accepted and yields blank texts, but an unknown code such as 99 throws.
    EXPECT_THROW(dm->GetAssinaturaCargoEntidade(99, tcContador, a), EZuvError);
    // Labels and codes have to line up: six labels for the codes 0 to 5, with the finance office
    // at 5.
    EXPECT_EQ(TDMAssinaturaRelatorios::GetCargos().size(), 6);
    EXPECT_EQ(TDMAssinaturaRelatorios::GetCargos().value(5), "SECRETÁRIO DE FINANÇAS");
    EXPECT_EQ(TDMAssinaturaRelatorios::GetCargosValues().join(","), "0,1,2,3,4,5");
}

// Each block stands in its third of the page: a line of about 54.5 mm and, centred below it in 6-point
// type, the signer's name, document and office, in that order downwards.
TEST_F(AssinaturasTest, EachBlockPrintsNameDocumentAndOfficeBelowItsLineInItsThird) {
    Ir(1);
    ASSERT_TRUE(dm->Alterar()->Sucesso());
    const char *const posicoes[] = {"ESQUERDA", "CENTRO", "DIREITA"};
    // Every text is unique to its block and field, for example "NOME CENTRO" in NOME_CENTRO, so
    // the printed items can later be found by their text alone.
    for (const char *p : posicoes) {
        Definir(qPrintable(QStringLiteral("NOME_%1").arg(p)), QStringLiteral("NOME %1").arg(p));
        Definir(qPrintable(QStringLiteral("CPF_%1").arg(p)), QStringLiteral("CPF %1").arg(p));
        Definir(qPrintable(QStringLiteral("CARGO_%1").arg(p)), QStringLiteral("CARGO %1").arg(p));
    }
    ASSERT_TRUE(dm->Salvar()->Sucesso());

    TdmRel_Renda_GO r(nullptr, conn.get());
    r.Conf_Relatorio("1 - PREFEITURA MUNICIPAL DE TESTE", "03");
    ASSERT_EQ(documentos.size(), 1u);
    const TReportPage &pagina = documentos.front().Pages.back();
    // Finds a text item by exact match and returns a pointer into the page's items, or null if the
    // text was not printed.
    const auto item = [&](const QString &texto) -> const TReportDrawItem * {
        for (const auto &it : pagina.Items)
            if (it.ItemKind == TReportDrawItem::TextItem && it.Text == texto)
                return &it;
        return nullptr;
    };
    // Starts far to the left, so the first block passes the spacing check: its centre only has to
    // exceed -1000 + 54.5 = -945.5.
    double centroAnterior = -1000; // the blocks stand side by side, clear of each other
    for (const char *p : posicoes) {
        const TReportDrawItem *nome = item(QStringLiteral("NOME %1").arg(p));
        const TReportDrawItem *cpf = item(QStringLiteral("CPF %1").arg(p));
        const TReportDrawItem *cargo = item(QStringLiteral("CARGO %1").arg(p));
        ASSERT_TRUE(nome && cpf && cargo) << p;
        EXPECT_LT(nome->Rect.top(), cpf->Rect.top()) << p;
        EXPECT_LT(cpf->Rect.top(), cargo->Rect.top()) << p;
        for (const TReportDrawItem *t : {nome, cpf, cargo}) {
            EXPECT_DOUBLE_EQ(t->Font.pointSizeF(), 6) << p;
            // Tests the one bit, since the alignment value may carry a vertical flag too.
            EXPECT_TRUE(t->Alignment & Qt::AlignHCenter) << p;
            EXPECT_NEAR(t->Rect.center().x(), nome->Rect.center().x(), 0.01) << p;
        }
        // the block's line: the one centred over its texts, just above the name
        const TReportDrawItem *linha = nullptr;
        // Picks a horizontal line whose centre is within 0.5 of the name's and whose top is less
        // than 3 above it: with the name at 100, a line at 98 counts and one at 97 does not.
        for (const auto &it : pagina.Items)
            if (it.ItemKind == TReportDrawItem::LineItem && std::abs(it.Rect.height()) < 0.01 &&
                std::abs(it.Rect.center().x() - nome->Rect.center().x()) < 0.5 &&
                it.Rect.top() <= nome->Rect.top() && nome->Rect.top() - it.Rect.top() < 3)
                linha = &it;
        ASSERT_TRUE(linha) << p;
        EXPECT_NEAR(linha->Rect.width(), 54.5, 0.01) << p;
        // Centres more than one line width apart mean that the lines cannot overlap: after a
        // centre at 50, the next must lie beyond 104.5.
        EXPECT_GT(nome->Rect.center().x(), centroAnterior + 54.5) << p;
        centroAnterior = nome->Rect.center().x();
    }
}

TEST_F(AssinaturasTest, AReportHidesTheCentreBlockWhenItsFlagIsOff) {
    Ir(1);
    ASSERT_TRUE(dm->Alterar()->Sucesso());
    Definir("NOME_ESQUERDA", "JOSE PREFEITO");
    // The centre block gets real texts, so its absence from the print can only come from the flag,
    // not from empty fields.
    Definir("NOME_CENTRO", "PEDRO TESOUREIRO");
    Definir("CPF_CENTRO", "333.333.333-33");
    Definir("NOME_DIREITA", "MARIA CONTADORA");
    Definir("FAZ_CENTRO", false);
    ASSERT_TRUE(dm->Salvar()->Sucesso());

    TdmRel_Renda_GO r(nullptr, conn.get());
    r.Conf_Relatorio("1 - PREFEITURA MUNICIPAL DE TESTE", "03");
    ASSERT_EQ(documentos.size(), 1u);
    // The signature blocks are looked for in the document's last band, which must be the summary.
    const TReportBandRecord resumo = documentos.front().Bands().back();
    ASSERT_EQ(resumo.Kind, TBandKind::Summary);
    // The left document and office labels were never given a text here, yet they must be present:
    // visibility follows the flag, not the content.
    for (const char *visivel :
         {"linLinhaAssinaturaEsquerda", "lblNomeAssinaturaEsquerda", "lblCPFAssinaturaEsquerda",
          "lblCargoAssinaturaEsquerda", "linLinhaAssinaturaDireita", "lblNomeAssinaturaDireita"})
        EXPECT_TRUE(resumo.Elements.contains(visivel)) << visivel;
    for (const char *oculto : {"linLinhaAssinaturaCentro", "lblNomeAssinaturaCentro",
                               "lblCPFAssinaturaCentro", "lblCargoAssinaturaCentro"})
        EXPECT_FALSE(resumo.Elements.contains(oculto)) << oculto;
    const QString textos = resumo.Texts.join("|");
    // The join adds a bare bar, so the spaced one must already be in the texts. It shows the left
    // and right names as neighbours, with no centre name between them.
    EXPECT_TRUE(textos.contains("JOSE PREFEITO | MARIA CONTADORA")) << textos.toStdString();
    EXPECT_FALSE(textos.contains("PEDRO TESOUREIRO"));
    // The report keeps to its own entity's row.
    EXPECT_EQ(r.Assinaturas().cdsAssinaturas.RecordCount(), 1);
}

} // namespace
