// The configuration screen and the sequence correction window on the offscreen platform.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/ui/DataSetTableModel.h"
#include "registers/ui/FrmConfig.h"
#include "registers/ui/FrmNumContabil.h"
#include "registers/ui/JanelasRegistros.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QDir>
#include <QStyledItemDelegate>
#include <QTest>
#include <QHeaderView>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class JanelasTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_c = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2026);
        m_ant = m_dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci, 2025);
        m_c->Open();
        m_tasmor = std::make_unique<TFDConnection>();
        m_tasmor->Params().Database = QDir(m_dbs.Folder()).filePath("nao_existe/Tasmor.FDB");
        m_c->ExecDirect("INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2026', 'GO', 1)");
        m_c->ExecDirect(
            "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, TRAVA) VALUES (1, 1, 'Prefeitura', 1, "
            "'2026-12-31')");
        m_c->ExecDirect(
            "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, INCORPORADO) VALUES (1, 2, 'Antiga', 1, "
            "'S')");
    }

    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_c, m_ant, m_tasmor;
};

TEST_F(JanelasTest, TheConfigurationScreenShowsItsElevenPagesAndRestrictsThreeOfThem) {
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("maria"); });
    f.show();
    ASSERT_EQ(f.RzPageControl1->count(), 11);
    const QStringList esperadas = {"Geral",
                                   "Receita de Dedução",
                                   "Tipo de Extra-Orçamentária",
                                   "Responsáveis",
                                   "Restos à Pagar",
                                   "Liquidação de Restos Processados",
                                   "Balanço",
                                   "Conta Contábil TCE",
                                   "COLARE Envios (Folha)",
                                   "Fonte de Recurso",
                                   "Unid. Medida - PPA"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(f.RzPageControl1->tabText(i), esperadas[i]) << i;
        EXPECT_TRUE(f.RzPageControl1->isTabVisible(i)) << i;
        EXPECT_EQ(f.RzPageControl1->isTabEnabled(i), i != 0 && i != 1 && i != 7) << i;
        // a greyed page says why
        EXPECT_EQ(f.RzPageControl1->tabToolTip(i).contains(QStringLiteral("Somente o representante")),
                  i == 0 || i == 1 || i == 7)
            << i;
    }
    // The entities' grid: no title is clipped ("Unidade Padrão").
    auto *cab = f.DBGrid1->horizontalHeader();
    for (int c = 0; c < cab->count(); ++c)
        if (!f.DBGrid1->isColumnHidden(c)) {
            const QString titulo = f.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(cab->sectionSize(c), cab->sectionSizeHint(c)) << titulo.toStdString();
        }
    EXPECT_EQ(f.RzPageControl2->tabText(0), QStringLiteral("Cadastro"));
    EXPECT_EQ(f.RzPageControl2->currentIndex(), 1);
    // Browse mode: the record form is disabled, the entity combos and the memo are not.
    EXPECT_FALSE(f.Campos.value("NOME")->isEnabled());
    EXPECT_TRUE(f.cbEntResp->isEnabled());
    // (on "Geral", which this login may not change, it is usable as soon as the page is)
    EXPECT_TRUE(f.cbMunicipio->isEnabledTo(f.RzPageControl1->widget(TConfigControlador::PaginaGeral)));
    EXPECT_TRUE(f.MemoCodZUV->isEnabled());
    // the funding groups' filter is no record input: it filters in browse mode
    EXPECT_TRUE(f.CodAplic->isEnabled());
    EXPECT_EQ(f.cbEntResp->currentText(), QStringLiteral("Prefeitura"));
    EXPECT_TRUE(f.MemoCodZUV->toPlainText().contains("54      mês"));
    // The funding groups filter by description until another choice is made; no repasse splitter
    // for a company and exercise that are not configured for it.
    EXPECT_TRUE(f.rbDescr->isChecked());
    EXPECT_TRUE(f.SplitterRepasse->handle(1)->isHidden());
    EXPECT_FALSE(f.BtnOk->isEnabled());
    EXPECT_TRUE(f.BtnIncluir->isEnabled());
    f.BtnIncluir->click();
    EXPECT_TRUE(f.Campos.value("NOME")->isEnabled());
    EXPECT_FALSE(f.Campos.value("CODIGO")->isEnabled());
    EXPECT_EQ(f.RzPageControl2->currentIndex(), 0);
    f.BtnCancel->click();
    EXPECT_FALSE(f.Campos.value("NOME")->isEnabled());
    EXPECT_EQ(m_dialogos->Count(), 0);
    f.close();

    // With the payroll database reachable the COLARE page is hidden; the company configured for the
    // repasse splitter, in 2019, shows the splitter.
    m_c->ExecDirect("UPDATE CADCLI SET MEXER = '2019', CGC = '12345678000190'");
    m_c->ExecDirect("INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'ZUVGO', "
                    "'CNPJDivisorRepasse', '12.345.678/0001-90')");
    auto folha = m_dbs.Connect(TSuiteDatabase::Tasmor);
    TFrmConfig g(TDMConfigConexoes{m_c.get(), m_ant.get(), folha.get(), nullptr},
                 [] { return QString("maria"); });
    g.show();
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(g.RzPageControl1->isTabVisible(i), i != TConfigControlador::PaginaColare) << i;
    EXPECT_FALSE(g.SplitterRepasse->handle(1)->isHidden());
    g.close();
}

// A database failure on the screen is told in Portuguese, the engine's text only as its detail: the
// responsible persons' page rewrites their numbers when it opens, through a procedure this database
// has lost.
TEST_F(JanelasTest, ADatabaseFailureOnOpeningAPageIsToldInPortugueseWithTheEngineTextAsDetail) {
    m_c->ExecDirect("INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, CPF) VALUES (1, 1, 1, '12345678901')");
    m_c->ExecDirect("DROP PROCEDURE PEGA_NUMERO");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("maria"); });
    f.show();
    const int antes = m_dialogos->Count();
    f.RzPageControl1->setCurrentIndex(TConfigControlador::PaginaResponsaveis);
    ASSERT_EQ(m_dialogos->Count(), antes + 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    const QString texto = m_dialogos->Last().Text;
    const QString inicio = QString::fromUtf8("Ocorreu um erro no banco de dados. Repita a operação; se o erro "
                                             "continuar, entre em contato com o suporte.\r\nDetalhe: ");
    EXPECT_TRUE(texto.startsWith(inicio)) << texto.toStdString();
    EXPECT_TRUE(texto.mid(inicio.size()).contains("PEGA_NUMERO")) << "the engine's text is the detail";
    f.close();
}

// A save reads the configuration's datasets again: the entities' and units' grids keep the columns
// they show and their titles, never the raw column names.
TEST_F(JanelasTest, TheEntityAndUnitGridsKeepTheirColumnsAndTitlesWhenTheirDataIsReadAgain) {
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("maria"); });
    f.show();
    const auto titulos = [](QTableView *g) {
        QStringList t;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                t << g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return t;
    };
    for (QTableView *g : {f.DBGrid1, f.DBGrid2}) {
        auto *m = TDataSetTableModel::DoGrid(g);
        ASSERT_NE(m, nullptr);
        ASSERT_NE(m->DataSet(), nullptr);
        const QStringList antes = titulos(g);
        ASSERT_FALSE(antes.isEmpty());
        EXPECT_TRUE(antes.contains(QStringLiteral("Cod.ZUV"))) << antes.join(u'|').toStdString();
        TClientDataSet *ds = m->DataSet();
        ds->Close();
        ds->Open();
        EXPECT_EQ(titulos(g), antes) << g->objectName().toStdString();
    }
}

TEST_F(JanelasTest, TheSequenceWindowAsksForTheLastNumberOnlyAfterJanuary) {
    m_c->ExecDirect(
        "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, EVENTO, CHAVE) VALUES (1, 1, 1, 1, "
        "'2026-01-05', 'E', 'K')");
    TConfigNumContabil config;
    config.Conexao = m_c.get();
    config.NomeUsuario = [] { return QStringLiteral("maria"); };
    TFrmNumContabil f(config);
    f.show();
    ASSERT_EQ(f.comboEntidade->count(), 1);
    EXPECT_EQ(f.comboEntidade->itemText(0), QStringLiteral("0001-PREFEITURA"));
    EXPECT_TRUE(f.ck_otimizar->isChecked());
    EXPECT_FALSE(f.edtUltimoSequencial->isVisible());
    EXPECT_EQ(f.height(), 210);
    f.ComboMes->setCurrentIndex(2);
    EXPECT_EQ(f.ComboMes->currentText(), QStringLiteral("03 - MARÇO"));
    EXPECT_TRUE(f.edtUltimoSequencial->isVisible());
    EXPECT_EQ(f.height(), 255);
    f.edtUltimoSequencial->setText("12");
    f.ComboMes->setCurrentIndex(0);
    EXPECT_TRUE(f.edtUltimoSequencial->text().isEmpty());
    EXPECT_EQ(f.height(), 210);

    // Without an entity nothing runs.
    f.BtnOk->click();
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Informe a Entidade!!!"));
    EXPECT_TRUE(f.BtnOk->isEnabled());
    // a refused run leaves both choices to be made again
    EXPECT_TRUE(f.ComboMes->isEnabled());
    EXPECT_TRUE(f.comboEntidade->isEnabled());
    f.comboEntidade->setCurrentIndex(0);
    f.BtnOk->click();
    EXPECT_EQ(f.Mes, QStringLiteral("01"));
    EXPECT_EQ(f.Ug, QStringLiteral("1"));
    EXPECT_EQ(m_dialogos->Last().Text,
              QStringLiteral("Acerto de Sequencial do Lançamento efetuado com sucesso!!!"));
    EXPECT_EQ(m_c->ExecSQLScalar("SELECT SEQ_SAGRES FROM CONDIA_TCE").toInt(), 1);
    EXPECT_EQ(f.ModalResult(), int(mrOk));
    EXPECT_EQ(f.ProgTotal->value(), 1);
}

// A month without journal entries (with or without the entity's movements) leaves the window open,
// its buttons usable and its two choices locked: the next confirmation runs the month and entity
// already taken, whatever the month list shows.
TEST_F(JanelasTest, AMonthWithoutEntriesKeepsItsChoicesForTheNextConfirmation) {
    m_c->ExecDirect(
        "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, EVENTO, CHAVE, SEQ_SAGRES) VALUES (1, 1, 1, "
        "1, '2026-01-05', 'E', 'K', 1)");
    const struct {
        bool movimento;
        const char *titulo, *inicio;
    } casos[] = {
        {false, nullptr, "Não houve lançamentos para a entidade no mês selecionado."},
        {true, "Atenção!", "Não é possível efetuar o acerto da sequência contábil no Diário pois"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.movimento);
        m_c->ExecDirect("DELETE FROM CONDIA_TCE WHERE PK_CONDIA_TCE = 2");
        TConfigNumContabil config;
        config.Conexao = m_c.get();
        config.ExisteMovimento = [&c](const QString &mes, const QString &ug) {
            EXPECT_EQ(mes, "02");
            EXPECT_EQ(ug, "1");
            return c.movimento;
        };
        TFrmNumContabil f(config);
        f.show();
        f.ComboMes->setCurrentIndex(1);
        f.comboEntidade->setCurrentIndex(0);
        f.BtnOk->click();
        if (c.titulo) {
            EXPECT_EQ(m_dialogos->Last().Title, QString::fromUtf8(c.titulo));
        }
        EXPECT_TRUE(m_dialogos->Last().Text.startsWith(QString::fromUtf8(c.inicio)))
            << m_dialogos->Last().Text.toStdString();
        EXPECT_NE(f.ModalResult(), int(mrOk));
        EXPECT_TRUE(f.BtnOk->isEnabled());
        EXPECT_TRUE(f.BtnCancel->isEnabled());
        EXPECT_FALSE(f.ComboMes->isEnabled());
        EXPECT_FALSE(f.comboEntidade->isEnabled());

        // February's entry arrives; the month list, changed behind the locked choice, is not read.
        m_c->ExecDirect(
            "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, EVENTO, CHAVE) VALUES (1, 2, 1, 3, "
            "'2026-02-10', 'E', 'K')");
        f.ComboMes->setCurrentIndex(0);
        f.BtnOk->click();
        EXPECT_EQ(f.Mes, "02");
        EXPECT_EQ(m_dialogos->Last().Text, "Acerto de Sequencial do Lançamento efetuado com sucesso!!!");
        // January's last number is 1: February's entry takes 2.
        EXPECT_EQ(m_c->ExecSQLScalar("SELECT SEQ_SAGRES FROM CONDIA_TCE WHERE PK_CONDIA_TCE = 2").toInt(), 2);
        EXPECT_EQ(m_c->ExecSQLScalar("SELECT SEQ_SAGRES FROM CONDIA_TCE WHERE PK_CONDIA_TCE = 1").toInt(), 1);
        EXPECT_EQ(f.ModalResult(), int(mrOk));
    }
}

TEST(JanelasRegistrosTest, TheTwoButtonsGetTheirWindows) {
    TRegistroJanelas registro;
    RegistrarJanelasRegistros(registro);
    for (const char *botao : {"btnEntidades", "SpeedButton1"}) {
        const auto j = registro.Buscar(QString::fromLatin1(botao));
        ASSERT_TRUE(j.has_value()) << botao;
        EXPECT_EQ(j->Modo, TModoAbertura::Modal);
    }
}

// A start date kept in a moment column (a suite whose dates carry a time of day): the form shows
// the day only. Saving another field keeps the stored moment as it was; a day typed anew is stored
// as that day.
// The outsourced company's number, the telephone's area code and the telephone are typed through
// their masks: the company number is stored with its punctuation, the telephone takes digits only,
// and a company number left blank stores no value (never the mask's punctuation alone).
TEST_F(JanelasTest, TheCompanyNumberAndTelephoneOfAPersonAreTypedThroughTheirMasks) {
    m_c->ExecDirect(
        "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_INICIO, DATA_FIM, "
        "ESCOLARIDADE, EMAIL, ENDERECO, NUMERO, BAIRRO, CEP, MUNICIPIO, ESTADO, DDDFONE, FONE) VALUES (1, 1, "
        "1, 'Ana', '111.111.111-11', 'Controle', '5 - Controle Interno', '2026-01-01', "
        "'2026-12-31', 8, 'ana@exemplo.com', 'RUA 1', '10', 'CENTRO', '74000000', 'GOIANIA', 'GO', '61', "
        "'30000000')");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("maria"); });
    f.show();
    f.RzPageControl1->setCurrentIndex(TConfigControlador::PaginaResponsaveis);
    const auto linha = [&](const char *campo) { return qobject_cast<QLineEdit *>(f.Campos.value(campo)); };
    const auto digitar = [&](const char *campo, const QString &texto) {
        QLineEdit *e = linha(campo);
        ASSERT_TRUE(e) << campo;
        e->selectAll();
        e->del();
        e->setCursorPosition(0);
        QTest::keyClicks(e, texto);
    };
    const auto gravado = [&](const char *coluna) {
        return m_c->ExecSQLScalar(QStringLiteral("SELECT %1 FROM RESPONSAVEIS").arg(QString::fromLatin1(coluna)));
    };

    f.BtnAlterar->click();
    // Alterar shows the record sub-page, a save goes back to the list.
    EXPECT_EQ(f.RzPageControl2->currentIndex(), 0);
    ASSERT_TRUE(linha("CNPJ_EMPRESA_TERC"));
    linha("CNPJ_EMPRESA_TERC")->setText(QStringLiteral("12345678000190"));
    digitar("DDDFONE", QStringLiteral("6a2"));
    digitar("FONE", QStringLiteral("3210-1234"));
    f.BtnOk->click();
    ASSERT_GE(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro gravado com Sucesso!!!"));
    EXPECT_EQ(f.RzPageControl2->currentIndex(), 1);
    EXPECT_EQ(gravado("CNPJ_EMPRESA_TERC").toString(), QStringLiteral("12.345.678/0001-90"));
    EXPECT_EQ(gravado("DDDFONE").toString(), QStringLiteral("62"));
    EXPECT_EQ(gravado("FONE").toString(), QStringLiteral("32101234"));

    m_dialogos->Clear();
    f.BtnAlterar->click();
    linha("CNPJ_EMPRESA_TERC")->setText(QString());
    f.BtnOk->click();
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro gravado com Sucesso!!!"));
    EXPECT_TRUE(gravado("CNPJ_EMPRESA_TERC").isNull()) << gravado("CNPJ_EMPRESA_TERC").toString().toStdString();
    f.close();
}

// A date of office typed that is no day of the calendar is told by its caption, with the focus on it,
// instead of being taken for a date left blank ("Obrigatório"): nothing is saved, the row keeps its
// stored dates and stays in edit, and the day typed again is stored.
TEST_F(JanelasTest, ADateOfOfficeThatIsNoDayIsToldByItsCaptionAndTheStoredDateIsKept) {
    m_c->ExecDirect(
        "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_INICIO, DATA_FIM, "
        "ESCOLARIDADE, EMAIL, ENDERECO, NUMERO, BAIRRO, CEP, MUNICIPIO, ESTADO, DDDFONE, FONE) VALUES (1, 1, "
        "1, 'Ana', '111.111.111-11', 'Controle', '5 - Controle Interno', '2026-01-01', "
        "'2026-12-31', 8, 'ana@exemplo.com', 'RUA 1', '10', 'CENTRO', '74000000', 'GOIANIA', 'GO', '62', "
        "'32100000')");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("maria"); });
    f.show();
    f.RzPageControl1->setCurrentIndex(TConfigControlador::PaginaResponsaveis);
    const auto gravadas = [&] {
        return m_c
            ->ExecSQLScalar("SELECT CAST(DATA_INICIO AS VARCHAR(10)) || '|' || CAST(DATA_FIM AS VARCHAR(10)) "
                            "FROM RESPONSAVEIS")
            .toString();
    };
    struct TCaso {
        const char *campo, *texto, *rotulo;
    } const casos[] = {
        {"DATA_FIM", "31/02/2026", "Dt. Fim Cargo"},
        {"DATA_INICIO", "00/13/2026", "Dt. Inicio Cargo"},
        {"DATA_INICIO", "15/03/20", "Dt. Inicio Cargo"},
    };
    for (const TCaso &k : casos) {
        SCOPED_TRACE(k.texto);
        m_dialogos->Clear();
        f.BtnAlterar->click();
        auto *e = qobject_cast<QLineEdit *>(f.Campos.value(QString::fromLatin1(k.campo)));
        ASSERT_TRUE(e);
        e->setText(QString::fromLatin1(k.texto));
        const QString typed = e->text().trimmed();
        f.BtnOk->click();
        ASSERT_EQ(m_dialogos->Count(), 1);
        EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("'%1' não é uma data válida para o campo '%2'.")
                                               .arg(typed, QString::fromLatin1(k.rotulo)));
        EXPECT_EQ(f.focusWidget(), e);
        EXPECT_EQ(gravadas(), QStringLiteral("2026-01-01|2026-12-31"));
        EXPECT_EQ(e->text().trimmed(), typed) << "the date typed stays to be mended";
        f.BtnCancel->click();
    }
    // the day typed again is stored
    m_dialogos->Clear();
    f.BtnAlterar->click();
    qobject_cast<QLineEdit *>(f.Campos.value(QStringLiteral("DATA_FIM")))
        ->setText(QStringLiteral("28/02/2026"));
    f.BtnOk->click();
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro gravado com Sucesso!!!"));
    EXPECT_EQ(gravadas(), QStringLiteral("2026-01-01|2026-02-28"));
    f.close();
}

TEST_F(JanelasTest, AStartDayLeftAsShownKeepsItsStoredMomentAndANewDayIsStored) {
    m_c->ExecDirect("ALTER TABLE RESPONSAVEIS ALTER DATA_INICIO TYPE TIMESTAMP");
    m_c->ExecDirect(
        "INSERT INTO RESPONSAVEIS (DB, EMPRESA, CODIGO, NOME, CPF, CARGO, TIPO_RESP, DATA_INICIO, DATA_FIM, "
        "ESCOLARIDADE, EMAIL, ENDERECO, NUMERO, BAIRRO, CEP, MUNICIPIO, ESTADO, DDDFONE, FONE) VALUES (1, 1, "
        "1, 'Ana', '111.111.111-11', 'Controle', '5 - Controle Interno', '2026-01-01 08:09:10.4567', "
        "'2026-12-31', 8, 'ana@exemplo.com', 'RUA 1', '10', 'CENTRO', '74000000', 'GOIANIA', 'GO', '62', "
        "'32100000')");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("maria"); });
    f.show();
    f.RzPageControl1->setCurrentIndex(TConfigControlador::PaginaResponsaveis);
    struct TCaso {
        const char *campo, *valor, *gravado;
    } const casos[] = {
        {"CARGO", "Controladora", "2026-01-01 08:09:10.4567|Controladora"},
        {"DATA_INICIO", "05/01/2026", "2026-01-05 00:00:00.0000|Controladora"},
    };
    for (const TCaso &k : casos) {
        SCOPED_TRACE(k.campo);
        m_dialogos->Clear();
        f.BtnAlterar->click();
        auto *e = qobject_cast<QLineEdit *>(f.Campos.value(QString::fromLatin1(k.campo)));
        ASSERT_TRUE(e);
        e->setText(QString::fromLatin1(k.valor));
        f.BtnOk->click();
        ASSERT_EQ(m_dialogos->Count(), 1);
        EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro gravado com Sucesso!!!"));
        EXPECT_EQ(
            m_c->ExecSQLScalar("SELECT CAST(DATA_INICIO AS VARCHAR(30)) || '|' || CARGO FROM RESPONSAVEIS")
                .toString(),
            QString::fromLatin1(k.gravado));
    }
    f.close();
}

} // namespace

namespace {

// Each grid's function keys open their own lookup: F3 on the executing units the entity types "04",
// F2 on the deductions the exercise's deduction catalogue, F2 and F3 on the extras the balance types
// "08" and (an extra of 2021 outside the retention accounts) the entry types "03", F2 on the balance
// the result types "09"; a key a grid has no lookup for opens none.
TEST_F(JanelasTest, EachGridsFunctionKeysOpenItsOwnLookup) {
    m_c->ExecDirect("UPDATE CADCLI SET MEXER = '2021'");
    for (const char *sql : {
             "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, SALDO_INICIAL) VALUES "
             "(1, 1, 1, 10, '1135', '113510100', 5)",
             "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, 1, '9111', '1112', 10)",
         })
        m_c->ExecDirect(sql);
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("@tce"); });
    QStringList pedidos;
    f.Controlador().SetEscolherTipo([&](const QString &tabela) {
        pedidos << tabela;
        return QString();
    });
    f.Controlador().SetEscolherDeducao([&](int exercicio) -> std::optional<std::pair<QString, QString>> {
        pedidos << QStringLiteral("deducoes %1").arg(exercicio);
        return std::nullopt;
    });
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const struct {
        int pagina;
        QTableView *grid;
        int tecla;
        const char *pedido; // nullptr: no lookup
    } casos[] = {
        {TConfigControlador::PaginaGeral, f.DBGrid2, Qt::Key_F3, "04"},
        {TConfigControlador::PaginaGeral, f.DBGrid2, Qt::Key_F2, nullptr},
        {TConfigControlador::PaginaDeducao, f.DBGrid3, Qt::Key_F2, "deducoes 2021"},
        {TConfigControlador::PaginaDeducao, f.DBGrid3, Qt::Key_F3, nullptr},
        {TConfigControlador::PaginaExtras, f.DBGrid4, Qt::Key_F2, "08"},
        {TConfigControlador::PaginaExtras, f.DBGrid4, Qt::Key_F3, "03"},
        {TConfigControlador::PaginaBalanco, f.DBGrid9, Qt::Key_F2, "09"},
        {TConfigControlador::PaginaBalanco, f.DBGrid9, Qt::Key_F3, nullptr},
    };
    for (const auto &k : casos) {
        pedidos.clear();
        f.RzPageControl1->setCurrentIndex(k.pagina);
        k.grid->setFocus();
        QTest::keyClick(k.grid, Qt::Key(k.tecla));
        EXPECT_EQ(pedidos, k.pedido ? QStringList{QString::fromLatin1(k.pedido)} : QStringList())
            << k.grid->objectName().toStdString() << " " << k.tecla;
    }
    f.close();
}

TEST_F(JanelasTest, KeysOnTheScreenReachTheLookupsAndTheRecordChecks) {
    m_c->ExecDirect("UPDATE CADCLI SET MEXER = '2021'");
    m_c->ExecDirect(
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, SALDO_INICIAL) VALUES "
        "(1, 1, 1, 10, '1135', '113510100', 5)");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("@tce"); });
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.RzPageControl1->setCurrentIndex(TConfigControlador::PaginaExtras);
    ASSERT_EQ(f.DBGrid4->model()->rowCount(), 1);
    f.DBGrid4->setFocus();
    QTest::keyClick(f.DBGrid4, Qt::Key_F4);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith("Esta opção é permitida apenas para Extra"));
    EXPECT_TRUE(f.RzPageControl1->isTabEnabled(0));

    // A new person without a type: the message and the focus on the type.
    f.RzPageControl1->setCurrentIndex(TConfigControlador::PaginaResponsaveis);
    f.BtnIncluir->click();
    f.BtnOk->click();
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Campo \"Tipo de Responsável\" Obrigatório!!!"));
    EXPECT_TRUE(f.Campos.value("TIPO_RESP")->hasFocus());
    // Enter moves on to the next control.
    QTest::keyClick(f.Campos.value("TIPO_RESP"), Qt::Key_Return);
    EXPECT_TRUE(f.Campos.value("CPF")->hasFocus());
    QTest::keyClick(f.Campos.value("CPF"), Qt::Key_Up);
    EXPECT_TRUE(f.Campos.value("TIPO_RESP")->hasFocus());
    f.BtnCancel->click();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

} // namespace

namespace {

// A number typed in a grid cell that its column cannot take is told by the column's title, never by the
// table's column name, and the row keeps its stored value; a number it takes is stored.
TEST_F(JanelasTest, ANumberACellCannotTakeIsToldByTheColumnTitleAndTheStoredValueKept) {
    m_c->ExecDirect("UPDATE CADCLI SET MEXER = '2021'");
    m_c->ExecDirect("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, SALDO_INICIAL, "
                    "SUBTIPO_TCE) VALUES "
                    "(1, 1, 1, 10, '1135', '113510100', 5, 7)");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("@tce"); });
    f.show();
    f.RzPageControl1->setCurrentIndex(TConfigControlador::PaginaExtras);
    auto *m = f.DBGrid4->model();
    ASSERT_EQ(m->rowCount(), 1);
    auto coluna = [m](const QString &titulo) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        return -1;
    };
    const struct {
        const char *titulo, *texto;
    } casos[] = {{"SubTipo (F4)", "abc"}, {"SubTipo (F4)", "40000"}, {"Tipo Balanço (F2)", "1,5"}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.texto);
        const int c = coluna(QString::fromUtf8(k.titulo));
        ASSERT_GE(c, 0);
        m_dialogos->Clear();
        EXPECT_FALSE(m->setData(m->index(0, c), QString::fromLatin1(k.texto), Qt::EditRole));
        ASSERT_EQ(m_dialogos->Count(), 1);
        EXPECT_EQ(m_dialogos->Last().Text,
                  QStringLiteral("'%1' não é um valor válido para a coluna \"%2\".")
                      .arg(QString::fromLatin1(k.texto), QString::fromUtf8(k.titulo)));
        EXPECT_EQ(
            m_c->ExecSQLScalar("SELECT COALESCE(SUBTIPO_TCE, -1) || '|' || COALESCE(TIPOBALANCO_TCE, -1) "
                               "FROM EXTRA")
                .toString(),
            QStringLiteral("7|-1"));
    }
    m_dialogos->Clear();
    EXPECT_TRUE(
        m->setData(m->index(0, coluna(QStringLiteral("SubTipo (F4)"))), QStringLiteral("12"), Qt::EditRole));
    EXPECT_EQ(m_c->ExecSQLScalar("SELECT SUBTIPO_TCE FROM EXTRA").toInt(), 12);
    f.close();
}

// A title of the carried commitments sorts by its column, ascending and then descending on the next
// click; a title of their settlements sorts by its column, ascending at every click.
TEST_F(JanelasTest, TheCarriedCommitmentAndSettlementTitlesSortTheirGrids) {
    m_c->ExecDirect("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 5, 1, 'S', "
                    "'321110000')");
    const struct {
        int pk, nempg, vadem, numsub;
    } linhas[] = {{1, 20, 300, 3}, {2, 10, 100, 1}, {3, 30, 200, 2}};
    for (const auto &l : linhas) {
        m_c->ExecSQL("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, VADEM) VALUES (1, :K, "
                     ":K, 5, :N, 2025, :V)",
                     {{"K", l.pk}, {"N", l.nempg}, {"V", l.vadem}});
        m_c->ExecSQL("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, :K, :K, :S, "
                     "'2025-12-10', :V)",
                     {{"K", l.pk}, {"S", l.numsub}, {"V", l.vadem}});
    }
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString(); });
    f.show();
    // Clicks the title and reads the grid's column of `lido` top to bottom.
    auto clicar = [](QTableView *grade, const QString &titulo, const QString &lido) {
        auto *m = grade->model();
        int clicada = -1, lida = -1;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->headerData(c, Qt::Horizontal).toString() == titulo)
                clicada = c;
            if (m->headerData(c, Qt::Horizontal).toString() == lido)
                lida = c;
        }
        EXPECT_GE(clicada, 0) << titulo.toStdString();
        EXPECT_GE(lida, 0) << lido.toStdString();
        emit grade->horizontalHeader()->sectionClicked(clicada);
        QStringList valores;
        for (int r = 0; r < m->rowCount(); ++r)
            valores << m->index(r, lida).data().toString();
        return valores;
    };
    ASSERT_EQ(f.DBGrid6->model()->rowCount(), 3);
    EXPECT_EQ(clicar(f.DBGrid6, "Empenho", "Empenho"), QStringList({"10", "20", "30"}));
    EXPECT_EQ(clicar(f.DBGrid6, "Empenho", "Empenho"), QStringList({"30", "20", "10"}));
    EXPECT_EQ(clicar(f.DBGrid6, "Valor", "Empenho"), QStringList({"10", "30", "20"}));
    ASSERT_EQ(f.DBGrid7->model()->rowCount(), 3);
    EXPECT_EQ(clicar(f.DBGrid7, "Liquidação", "Empenho"), QStringList({"10", "30", "20"}));
    EXPECT_EQ(clicar(f.DBGrid7, "Liquidação", "Empenho"), QStringList({"10", "30", "20"}));
    EXPECT_EQ(clicar(f.DBGrid7, "Empenho", "Liquidação"), QStringList({"1", "3", "2"}));
}

TEST_F(JanelasTest, SentFundingGroupsShowAsSimOrNao) {
    m_c->ExecDirect(
        "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME, ENVIADO_TCE) VALUES (1, 1, "
        "'500', 'A', 'S')");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString(); });
    f.show();
    auto *m = f.grdFonte->model();
    ASSERT_EQ(m->rowCount(), 1);
    int coluna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Enviado TCE ?"))
            coluna = c;
    ASSERT_GE(coluna, 0);
    auto *d = qobject_cast<QStyledItemDelegate *>(f.grdFonte->itemDelegateForColumn(coluna));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->displayText(m->index(0, coluna).data(), QLocale()), QStringLiteral("Sim"));
    EXPECT_EQ(d->displayText(QStringLiteral("N"), QLocale()), QStringLiteral("Não"));
    EXPECT_EQ(d->displayText(QVariant(), QLocale()), QString());
}

} // namespace

namespace {

// A grid value the database refuses: its editor takes no more characters than the column holds; a
// value that still reaches the database too long is refused with a message naming the column by its
// title and its size, the change stays shown for the user to mend, later edits of other rows save,
// and closing the screen with the refused change asks before it is lost.
// The carried commitment's original category is typed through its mask "9.9.99.99.99" and the court's
// unit-of-measure code through "!99" (digits only): the digits typed are stored with the category's
// points, letters are not taken, and a mask left blank stores no value (never its points alone).
TEST_F(JanelasTest, TheCategoryAndUnitCodeColumnsAreTypedThroughTheirMasks) {
    m_c->ExecDirect("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 5, 1, 'S', "
                    "'321110000')");
    m_c->ExecDirect("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, VADEM) VALUES (1, 1, 1, 5, "
                    "10, '2025', 100)");
    m_c->ExecDirect("INSERT INTO PPA_CADUNIMEDIDA (DB, PK_PPA_CADUNIMEDIDA, CODIGO, SIGLA, DESCRICAO) VALUES (1, 1, "
                    "1, 'UN', 'UNIDADE')");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString(); });
    f.show();
    // Types `texto` into the editor of the column titled `titulo` and lets the delegate write it.
    auto digitar = [](QTableView *grade, const QString &titulo, const QString &texto) {
        auto *m = grade->model();
        int coluna = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grade->isColumnHidden(c) && m->headerData(c, Qt::Horizontal).toString() == titulo)
                coluna = c;
        EXPECT_GE(coluna, 0) << titulo.toStdString();
        if (coluna < 0)
            return;
        const QModelIndex i = m->index(0, coluna);
        QAbstractItemDelegate *d = grade->itemDelegateForColumn(coluna);
        std::unique_ptr<QWidget> editor(d->createEditor(grade->viewport(), QStyleOptionViewItem(), i));
        auto *e = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_TRUE(e) << titulo.toStdString();
        d->setEditorData(e, i);
        e->selectAll();
        e->del();
        e->setCursorPosition(0);
        QTest::keyClicks(e, texto);
        d->setModelData(e, m, i);
    };
    const auto ler = [&](const char *sql) { return m_c->ExecSQLScalar(QString::fromLatin1(sql)); };

    digitar(f.DBGrid6, "Categoria Original", "33903900");
    EXPECT_EQ(ler("SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = 1").toString(), QStringLiteral("3.3.90.39.00"));
    digitar(f.DBGrid6, "Categoria Original", "");
    EXPECT_TRUE(ler("SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = 1").isNull())
        << ler("SELECT CATEC_ANT2 FROM DESPES WHERE PKEMP = 1").toString().toStdString();

    digitar(f.grdUnidMedida, "Codigo ZUV", "a5");
    EXPECT_EQ(ler("SELECT SIGLA_TCE FROM PPA_CADUNIMEDIDA WHERE PK_PPA_CADUNIMEDIDA = 1").toString(),
              QStringLiteral("5"));
    digitar(f.grdUnidMedida, "Codigo ZUV", "52");
    EXPECT_EQ(ler("SELECT SIGLA_TCE FROM PPA_CADUNIMEDIDA WHERE PK_PPA_CADUNIMEDIDA = 1").toString(),
              QStringLiteral("52"));
    EXPECT_EQ(m_dialogos->Count(), 0) << m_dialogos->Last().Text.toStdString();
}

TEST_F(JanelasTest, ARefusedGridValueIsNamedKeptToMendAndAskedAboutOnClosing) {
    for (int k : {1, 2})
        m_c->ExecDirect(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, "
                                       "SALDO_INICIAL) VALUES (1, %1, 1, %2, '1135', '113510100', 5)")
                            .arg(k)
                            .arg(10 * k));
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("@tce"); });
    f.show();
    f.RzPageControl1->setCurrentIndex(TConfigControlador::PaginaExtras);
    auto *m = f.DBGrid4->model();
    ASSERT_EQ(m->rowCount(), 2);
    int coluna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!f.DBGrid4->isColumnHidden(c) && m->headerData(c, Qt::Horizontal).toString() == "Desd.SubTipo")
            coluna = c;
    ASSERT_GE(coluna, 0);
    const auto seq = [&](int pk) {
        return m_c->ExecSQLScalar(QStringLiteral("SELECT SEQ_TCE FROM EXTRA WHERE PK_EXTRA = %1").arg(pk));
    };

    // the editor stops at the column's ten characters
    QStyleOptionViewItem opcao;
    std::unique_ptr<QWidget> editor(
        f.DBGrid4->itemDelegateForColumn(coluna)->createEditor(f.DBGrid4->viewport(), opcao, m->index(0, coluna)));
    auto *linha = qobject_cast<QLineEdit *>(editor.get());
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->maxLength(), 10);

    // a value longer than that, set into the grid all the same
    m_dialogos->Clear();
    m->setData(m->index(0, coluna), QStringLiteral("12345678901234"), Qt::EditRole);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(QStringLiteral("Erro ao Gravar: ")));
    EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("\"Desd.SubTipo\" aceita no máximo 10 caracteres")))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("tem 14"))) << m_dialogos->Last().Text.toStdString();
    EXPECT_TRUE(seq(1).isNull());
    EXPECT_EQ(m->index(0, coluna).data().toString(), QStringLiteral("12345678901234")) << "kept to mend";

    // another row's edit is saved meanwhile
    m_dialogos->Clear();
    m->setData(m->index(1, coluna), QStringLiteral("002"), Qt::EditRole);
    EXPECT_EQ(m_dialogos->Count(), 0) << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(seq(2).toString(), QStringLiteral("002"));

    // closing with the refused change pending asks; "no" keeps the screen open with the change
    m_dialogos->QueueAnswer(mrNo);
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("Tipo de Extra-Orçamentária")))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(m->index(0, coluna).data().toString(), QStringLiteral("12345678901234"));

    // mended, it is saved, and the screen closes without a question
    m->setData(m->index(0, coluna), QStringLiteral("001"), Qt::EditRole);
    EXPECT_EQ(seq(1).toString(), QStringLiteral("001"));
    m_dialogos->Clear();
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(m_dialogos->Count(), 0) << m_dialogos->Last().Text.toStdString();
}

} // namespace

namespace {

// An amount typed in a grid of the configuration screen is kept in cents: a third decimal, a number past
// the column's 14 digits or letters are refused with a message naming the column, and the database keeps
// what it had (never a cut value nor a zero); a sound amount is then stored as typed.
TEST_F(JanelasTest, AGridAmountItsColumnCannotKeepIsRefusedByItsTitleAndNotStored) {
    m_c->ExecDirect("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 5, 1, 'S', "
                    "'321110000')");
    m_c->ExecDirect("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, ANO_RESTO, VADEM, VAORIGINAL) VALUES "
                    "(1, 1, 1, 5, 10, 2025, 300, 250)");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString(); });
    f.show();
    auto *m = f.DBGrid6->model();
    ASSERT_EQ(m->rowCount(), 1);
    int coluna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!f.DBGrid6->isColumnHidden(c) && m->headerData(c, Qt::Horizontal).toString() == "Valor Original")
            coluna = c;
    ASSERT_GE(coluna, 0);
    const auto guardado = [&] {
        return m_c->ExecSQLScalar("SELECT CAST(VAORIGINAL AS VARCHAR(20)) FROM DESPES WHERE PK_DESPES = 1")
            .toString()
            .toStdString();
    };
    // The text goes into the cell's editor and from it to the grid, as when the user types it.
    QStyledItemDelegate *delegado = qobject_cast<QStyledItemDelegate *>(f.DBGrid6->itemDelegateForColumn(coluna));
    ASSERT_TRUE(delegado);
    const auto digitar = [&](const QString &texto) {
        QStyleOptionViewItem opcao;
        std::unique_ptr<QWidget> editor(delegado->createEditor(f.DBGrid6->viewport(), opcao, m->index(0, coluna)));
        auto *linha = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_TRUE(linha);
        delegado->setEditorData(linha, m->index(0, coluna));
        linha->setText(texto);
        delegado->setModelData(linha, m, m->index(0, coluna));
    };
    for (const char *texto : {"1,234", "0,005", "1.000.000.000.000", "-1000000000000,00", "12a"}) {
        SCOPED_TRACE(texto);
        m_dialogos->Clear();
        digitar(QString::fromLatin1(texto));
        EXPECT_EQ(guardado(), "250.00");
        EXPECT_EQ(m_dialogos->Count(), 1);
        if (m_dialogos->Count() != 1)
            continue;
        EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("'%1'").arg(QString::fromLatin1(texto))))
            << m_dialogos->Last().Text.toStdString();
        EXPECT_TRUE(m_dialogos->Last().Text.contains(QStringLiteral("\"Valor Original\"")))
            << m_dialogos->Last().Text.toStdString();
    }
    for (const auto &[texto, esperado] : {std::pair{"1.234,56", "1234.56"}, {"-999.999.999.999,99", "-999999999999.99"}}) {
        m_dialogos->Clear();
        digitar(QString::fromLatin1(texto));
        EXPECT_EQ(m_dialogos->Count(), 0) << m_dialogos->Last().Text.toStdString();
        EXPECT_EQ(guardado(), esperado);
    }
}

// Every grid of the configuration screen: the columns it shows under their titles, and which of them
// take typing (a court code given through a lookup key is not typed; the key columns never are).
TEST_F(JanelasTest, EachConfigurationGridShowsItsColumnsAndOnlyItsCourtCodesTakeTyping) {
    m_c->ExecDirect(
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, SALDO_INICIAL) VALUES "
        "(1, 1, 1, 10, '1135', '113510100', 5)");
    m_c->ExecDirect(
        "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME, ENVIADO_TCE) VALUES (1, 1, '500', 'A', "
        "'S')");
    m_c->ExecDirect(
        "INSERT INTO PPA_CADUNIMEDIDA (DB, PK_PPA_CADUNIMEDIDA, CODIGO, SIGLA, DESCRICAO) VALUES (1, 1, 1, 'UN', "
        "'Unidade')");
    TFrmConfig f(TDMConfigConexoes{m_c.get(), m_ant.get(), m_tasmor.get(), nullptr},
                 [] { return QString("@tce"); });
    f.show();
    EXPECT_EQ(f.windowTitle().isEmpty(), false);
    const struct {
        QTableView *grade;
        QStringList titulos, editaveis;
    } grades[] = {
        {f.DBGrid1, {"Entidade", "Nome", "Cod.ZUV", "Unidade Padrão"}, {"Cod.ZUV", "Unidade Padrão"}},
        {f.DBGrid2, {"Unidade", "Nome", "Cod.ZUV", "Tipo Unidade (F3)"}, {"Cod.ZUV", "Tipo Unidade (F3)"}},
        {f.DBGrid3, {"Receita QUVA", "Descrição", "Valor", "Ficha", "Código ZUV (F2)", "Descrição ZUV"}, {}},
        {f.DBGrid4,
         {"Entidade", "Ficha Extra", "Plano PCASP", "Descrição", "Tipo Balanço (F2)", "Tipo Lançamento (F3)",
          "SubTipo (F4)", "Desd.SubTipo"},
         {"Tipo Balanço (F2)", "SubTipo (F4)", "Desd.SubTipo"}},
        {f.DBGridRepasse,
         {"Entidade", "Ficha Extra", "Plano PCASP", "Descrição", "SubTipo"},
         {"Entidade", "Ficha Extra", "Plano PCASP", "Descrição", "SubTipo"}},
        {f.DBGridResp, {"Nome", "Tipo", "Cargo", "Resp. Empenho", "Resp. Liquidação", "Resp. Pagamento"}, {}},
        {f.DBGrid6,
         {"Entidade", "Empenho", "Ano", "Ficha", "Valor", "Valor Original", "Categoria Original"},
         {"Valor Original", "Categoria Original"}},
        {f.DBGrid7,
         {"Entidade", "Empenho", "Ano", "Liquidação", "Data", "Valor", "Valor Original", "Nr. Liq ZUV"},
         {"Valor Original", "Nr. Liq ZUV"}},
        {f.DBGrid9, {"Entidade", "Nome", "Tipo Res. Pat. (F2)", "Valor Res. Pat."}, {"Valor Res. Pat."}},
        {f.grdContaDetalhe,
         {"Entidade", "Conta", "Detalhe", "Plano PCASP", "Conta Contábil TCE"},
         {"Conta Contábil TCE"}},
        {f.grdColareFolhaEmp, {"Entidade", "Empenho", "Valor", "Id Colare Folha"}, {"Id Colare Folha"}},
        {f.grdColareFolhaOrdpag, {"Entidade", "Ordem", "Valor", "Id Colare Folha"}, {"Id Colare Folha"}},
        {f.grdFonte, {"Código", "Descrição", "Enviado TCE ?"}, {"Enviado TCE ?"}},
        {f.grdUnidMedida, {"Sigla", "Descrição", "Codigo ZUV"}, {"Codigo ZUV"}},
    };
    int conferidas = 0;
    for (const auto &g : grades) {
        SCOPED_TRACE(g.grade->objectName().toStdString());
        auto *m = g.grade->model();
        ASSERT_NE(m, nullptr);
        QStringList titulos;
        QHeaderView *h = g.grade->horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (!g.grade->isColumnHidden(h->logicalIndex(v)))
                titulos << m->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
        EXPECT_EQ(titulos, g.titulos);
        if (m->rowCount() == 0)
            continue;
        ++conferidas;
        QStringList editaveis;
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (g.grade->isColumnHidden(c))
                continue;
            QStyleOptionViewItem opcao;
            std::unique_ptr<QWidget> editor(g.grade->itemDelegateForColumn(c)->createEditor(
                g.grade->viewport(), opcao, m->index(0, c)));
            if (editor && (m->flags(m->index(0, c)) & Qt::ItemIsEditable))
                editaveis << m->headerData(c, Qt::Horizontal).toString();
        }
        EXPECT_EQ(editaveis, g.editaveis);
        // the unit's court code holds two characters
        if (g.grade == f.grdUnidMedida) {
            const int c = TDataSetTableModel::DoGrid(g.grade)->ColumnOf("SIGLA_TCE");
            QStyleOptionViewItem opcao;
            std::unique_ptr<QWidget> editor(
                g.grade->itemDelegateForColumn(c)->createEditor(g.grade->viewport(), opcao, m->index(0, c)));
            auto *linha = qobject_cast<QLineEdit *>(editor.get());
            ASSERT_TRUE(linha);
            EXPECT_EQ(linha->maxLength(), 2);
        }
    }
    // the entities, the extra, the balance, the funding group and the unit of measure have a row
    EXPECT_GE(conferidas, 5);
    // read again (as after a save), the extras keep their order
    TClientDataSet *extras = TDataSetTableModel::DoGrid(f.DBGrid4)->DataSet();
    extras->Close();
    extras->Open();
    QStringList depois;
    for (int v = 0; v < f.DBGrid4->horizontalHeader()->count(); ++v) {
        const int c = f.DBGrid4->horizontalHeader()->logicalIndex(v);
        if (!f.DBGrid4->isColumnHidden(c))
            depois << f.DBGrid4->model()->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(depois, grades[3].titulos);
    // the screen's buttons
    EXPECT_EQ(f.BtnAutomatico->text(), "&Configurar Automático");
    EXPECT_EQ(f.BtnSair->text(), "Sair (Esc)");
    EXPECT_EQ(f.btndespesrp->text(), "Atualiza do Exerc. Ant.");
    EXPECT_EQ(f.btnviewliqrp->text(), "Atualiza do Exerc. Ant.");
    EXPECT_EQ(f.btn_responsaveis->text(), "Atualiza do Exerc. Ant.");
    QStringList botoes;
    for (QPushButton *b : {f.BtnIncluir, f.BtnAlterar, f.BtnExcluir, f.BtnOk, f.BtnCancel})
        botoes << b->text();
    EXPECT_EQ(botoes, (QStringList{"&Inserir", "&Alterar", "&Excluir", "&Confirmar", "Cancela&r"}));
    f.close();
}

} // namespace
