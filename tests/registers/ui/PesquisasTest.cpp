// The registers' pick lists on a fixture database: the generic list with its "Descrição" filter and
// the creditor search with bound texts.
#include "foundation/core/RecordingDialogService.h"
#include "registers/core/PesquisasRegistros.h"
#include "registers/ui/FrmPesquisaTodos.h"
#include "support/TestDatabases.h"

#include <QTest>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

// Each test starts from its own freshly filled database, because SetUp runs before every one of
// them. The member order matters: members are destroyed in reverse, so the connection m_c goes
// first, while m_dbs that handed it out still exists.
class PesquisasTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_c = m_dbs.Connect(TSuiteDatabase::Contabil);
        m_c->Open();
        m_c->ExecDirect("INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2026', 'GO', 1)");
        m_c->ExecDirect("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA')");
        // ExecDirect takes the statement as it stands, so the apostrophe is doubled for SQL. The
        // stored name is FUNDO D'ÁGUA, the one entity the apostrophe searches can find.
        m_c->ExecDirect("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'FUNDO D''ÁGUA')");
        m_c->ExecDirect("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 3, 'CAMARA')");
        // Each row holds code, name, trade name and city. The names are chosen to separate the
        // searches: by name only 7 starts with D'AVILA and 12 merely contains it, by trade name 12
        // starts with it and 8 contains it, and 123 has DAVILA without the apostrophe, so it must
        // not match either way.
        const char *fornecedores[][4] = {{"12", "JOAO D'AVILA ME", "D'AVILA", "GOIANIA"},
                                         {"123", "MARIA DAVILA", "MARIA", "ANAPOLIS"},
                                         {"7", "D'AVILA E FILHOS", "FILHOS", "GOIANIA"},
                                         {"8", "OUTRA EMPRESA", "OUTRA D'AVILA", "GOIAS"}};
        // The key runs from 1 to 4 in array order and differs from every CODIF, so a search that
        // returned the key in place of the code would fail.
        int pk = 1;
        for (const auto &f : fornecedores)
            m_c->ExecSQL(
                "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, NOM_FANT, CEPCI) VALUES (1, :PK, :C, :N, "
                ":F, :CI)",
                {{"PK", pk++}, {"C", f[0]}, {"N", f[1]}, {"F", f[2]}, {"CI", f[3]}});
    }

    // Walks the whole result and leaves the cursor past the last row. A caller that needs a
    // current row or a record number must read it before this call or call First() after it.
    QStringList Codigos(TFrmPesqFornecedor &f) {
        QStringList l;
        for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
            l << f.Query1.FieldByName("CODIGO").AsString();
        return l;
    }

    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_c;
};

TEST_F(PesquisasTest, TheDescriptionFilterTakesApostrophesAsText) {
    TFrmPesquisaTodos f(nullptr, m_c.get());
    // "   PESQUISA" until the caller names the list
    EXPECT_EQ(f.PnTitulo->text(), QStringLiteral("   PESQUISA"));
    const TListaPesquisa lista = TPesquisasRegistros::Entidades();
    f.PnTitulo->setText(lista.Titulo);
    // The window is generic: the caller supplies both the title and the SQL, and the new command
    // text is set while the dataset is closed.
    f.CDS.Close();
    f.CDS.SetCommandText(lista.Sql);
    f.CDS.Open();
    f.show();
    ASSERT_EQ(f.CDS.RecordCount(), 3);
    EXPECT_EQ(f.CDS.FieldByName("Entidade").AsInteger(), 3); // by name: CAMARA first

    // The text is expected to be trimmed and matched anywhere in the name: "  A  " gives all three
    // entities, while with its blanks kept it would give none. The text with quotes and "or" must
    // give 0 rows; it would give 3 if its first quote ended the literal. An empty text lifts the
    // filter.
    struct Caso {
        const char *texto;
        int linhas;
    } casos[] = {{"D'ÁGUA", 1}, {"'", 1}, {"  A  ", 3}, {"ZZZ", 0}, {"' or '1'='1", 0}, {"", 3}};
    // The cases share one window, so each filter has to replace the one before it. The last case
    // shows this: after two searches without a hit, the empty text brings back all 3 rows.
    for (const Caso &k : casos) {
        f.EdtDescr->setText(QString::fromUtf8(k.texto));
        f.SpeedButton4->click();
        EXPECT_EQ(f.CDS.RecordCount(), k.linhas) << k.texto;
    }
    // A search without a hit is not reported in a dialog, and neither is a text with quotes.
    EXPECT_EQ(m_dialogos->Count(), 0);

    // Enter in the edit filters too; with no row left the focus stays in the edit.
    f.activateWindow();
    f.EdtDescr->setFocus();
    f.EdtDescr->setText("ZZZ");
    QTest::keyClick(f.EdtDescr, Qt::Key_Return);
    EXPECT_EQ(f.CDS.RecordCount(), 0);
    EXPECT_FALSE(f.DBGrid5->hasFocus());
    f.EdtDescr->setText("PREF");
    QTest::keyClick(f.EdtDescr, Qt::Key_Return);
    ASSERT_EQ(f.CDS.RecordCount(), 1);
    EXPECT_EQ(f.CDS.FieldByName("Entidade").AsInteger(), 1);
    f.btnConfirmar->click();
    EXPECT_EQ(f.ModalResult(), int(mrOk));
}

// The window opens with its query closed and runs it only when the search button is clicked. The
// same connection then serves every combination of field and match mode.
TEST_F(PesquisasTest, CreditorSearchBindsItsTextAndFollowsTheOptions) {
    TFrmPesqFornecedor f(nullptr, m_c.get());
    f.show();
    EXPECT_FALSE(f.Query1.Active());
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("QUVA (") + QStringLiteral(ZUVGO_VERSION) + QStringLiteral(")"));
    EXPECT_EQ(f.PnTitulo->text(), QStringLiteral("   PESQUISA FORNECEDOR"));
    // "Código" is the default, and then the start/contains choice does not apply.
    EXPECT_TRUE(f.rbCodigo->isChecked());
    EXPECT_FALSE(f.RadioGroup2->isEnabled());

    // By name the creditors run D'AVILA E FILHOS, JOAO, MARIA, OUTRA, hence 7, 12, 123, 8 for an
    // empty text. A code is compared whole: "12" does not bring 123.
    struct Caso {
        QRadioButton *opcao;
        bool contem;
        const char *texto;
        QStringList codigos; // ordered by name
    } casos[] = {
        {f.rbCodigo, false, "12", {"12"}},
        {f.rbCodigo, false, "", {"7", "12", "123", "8"}},
        {f.rbRazao, false, "D'AVILA", {"7"}},
        {f.rbRazao, true, "D'AVILA", {"7", "12"}},
        {f.rbRazao, true, "' OR '1'='1", {}},
        {f.rbFantasia, false, "D'AVILA", {"12"}},
        {f.rbFantasia, true, "D'AVILA", {"12", "8"}},
    };
    // The field option is set first because it decides whether the start/contains group is
    // enabled. For the code search that group is disabled, yet setChecked still works on its
    // buttons from code.
    for (const Caso &k : casos) {
        k.opcao->setChecked(true);
        EXPECT_EQ(f.RadioGroup2->isEnabled(), k.opcao != f.rbCodigo);
        (k.contem ? f.rbContem : f.rbComeca)->setChecked(true);
        f.MaskEdit1->setText(QString::fromUtf8(k.texto));
        f.btnPesquisar->click();
        EXPECT_EQ(Codigos(f), k.codigos) << k.texto << " " << k.contem;
    }
    EXPECT_EQ(m_dialogos->Count(), 0);
    f.rbRazao->setChecked(true);
    f.rbContem->setChecked(true);
    f.MaskEdit1->setText("D'AVILA");
    f.btnPesquisar->click();
    // Codigo() reads the current row, so the cursor is put on the first of the two hits, 7 and 12.
    f.Query1.First();
    EXPECT_EQ(f.Codigo(), 7);
    EXPECT_EQ(f.gridpesquisa->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Nome Fantasia"));

    // A column title sorts the creditors found by that column and goes to the first of them.
    f.rbCodigo->setChecked(true);
    f.MaskEdit1->clear();
    f.btnPesquisar->click();
    // Starting from the last row makes the RecNo check meaningful: only the sort can have moved
    // the cursor to row 1.
    f.Query1.Last();
    // Emitting the header's signal runs the connected sort without a simulated mouse click.
    emit f.gridpesquisa->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(f.Query1.RecNo(), 1);
    // The codes sort as numbers. As text the order would be 12, 123, 7, 8.
    EXPECT_EQ(Codigos(f), (QStringList{"7", "8", "12", "123"}));
    f.Query1.Last();
    // A second click on the same title sorts ascending again; a descending order would put 123
    // first.
    emit f.gridpesquisa->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(f.Query1.RecNo(), 1);
    EXPECT_EQ(f.Codigo(), 7);
}

// What each register's pick list offers, in its order: the entities by name (the fixed-assets one with
// their court code and unit), the executing units by name without those of power 99, the debts newest
// first.
TEST_F(PesquisasTest, EachListOffersItsRowsInItsOrder) {
    // Only entity 1 gets the two codes. The other two keep them null, and these come out as empty
    // texts, as in "3|CAMARA||".
    m_c->ExecDirect("UPDATE TABEMPRESA SET CODAUDESP = 12, COD_UNID = 3 WHERE EMPRESA = 1");
    m_c->ExecDirect("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME) VALUES "
                    "(1, 1, '02', '002', '01', 'GABINETE')");
    // ARQUIVO would be the first unit by name, so a missing condition on power 99 shows at once in
    // the first row.
    m_c->ExecDirect("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME) VALUES "
                    "(1, 2, '99', '001', '01', 'ARQUIVO')");
    m_c->ExecDirect("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME) VALUES "
                    "(1, 3, '01', '001', '02', 'CAMARA MUNICIPAL')");
    // The debts go in as 5, 12, 9, which is neither the expected order nor its reverse. They must
    // come out by descending number, 12, 9, 5; as text, 9 would come first.
    for (int d : {5, 12, 9})
        m_c->ExecSQL("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO) VALUES (1, :D, :D, :T)",
                     {{"D", d}, {"T", QStringLiteral("DIVIDA %1").arg(d)}});
    const struct {
        TListaPesquisa lista;
        QStringList colunas;
        QStringList linhas; // the columns of each row joined by "|"
    } casos[] = {
        {TPesquisasRegistros::Entidades(), {"Entidade", "Descrição"}, {"3|CAMARA", "2|FUNDO D'ÁGUA", "1|PREFEITURA"}},
        {TPesquisasRegistros::EntidadesAtivoPermanente(),
         {"Entidade", "Descrição", "Cod. Orgão", "Unid. TCE"},
         {"3|CAMARA||", "2|FUNDO D'ÁGUA||", "1|PREFEITURA|12|3"}},
        {TPesquisasRegistros::UnidadesExecutoras(),
         {"Poder", "Orgão", "Unidade", "Descrição"},
         {"01|001|02|CAMARA MUNICIPAL", "02|002|01|GABINETE"}},
        {TPesquisasRegistros::Dividas(), {"Cód.Dívida", "Descrição"}, {"12|DIVIDA 12", "9|DIVIDA 9", "5|DIVIDA 5"}},
    };
    for (const auto &c : casos) {
        // A new window for each list keeps columns and filters of the previous list out of the
        // result.
        TFrmPesquisaTodos f(nullptr, m_c.get());
        f.CDS.Close();
        f.CDS.SetCommandText(c.lista.Sql);
        f.CDS.Open();
        QStringList linhas;
        for (f.CDS.First(); !f.CDS.Eof(); f.CDS.Next()) {
            QStringList v;
            // Fields are looked up by the captions the user sees, so the SQL must use these as its
            // column names. Trimming keeps blank padding out of the comparison.
            for (const QString &coluna : c.colunas)
                v << f.CDS.FieldByName(coluna).AsString().trimmed();
            linhas << v.join('|');
        }
        EXPECT_EQ(linhas, c.linhas) << c.lista.Titulo.toStdString();
    }
}

// The four lists share one window whose filter goes by this column, so a list whose SQL did not
// name it could not be filtered.
TEST(PesquisasRegistrosTest, TheFourListsNameADescriptionColumn) {
    for (const TListaPesquisa &l :
         {TPesquisasRegistros::Entidades(), TPesquisasRegistros::EntidadesAtivoPermanente(),
          TPesquisasRegistros::UnidadesExecutoras(), TPesquisasRegistros::Dividas()})
        EXPECT_TRUE(l.Sql.contains("\"Descrição\"")) << l.Titulo.toStdString();
    // The blanks at both ends belong to the title and are compared too.
    EXPECT_EQ(TPesquisasRegistros::Dividas().Titulo, QStringLiteral("   PESQUISA DÍVIDA "));
}

} // namespace
