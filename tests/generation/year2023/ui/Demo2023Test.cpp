// The demo municipality's exercise 2023 from the generation screen: a planning run (the eleven files,
// the three placeholders and the archive) and a payroll run for March, as a user drives them; every
// file is checked against its layout field by field (kinds and widths), and the records the demo was
// built to show are read back.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/ui/GeraTorvim.h"
#include "platform/Ansi.h"
#include "tools/dbtool/DemoData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A field of a layout: N digits, V amount "0,00" (a leading "-" allowed), D date DDMMYYYY or zeros,
// S text, B blanks (filler).
struct TCampo {
    char tipo;
    int largura;
};
using TLeiaute = std::vector<TCampo>;

struct TArquivoLeiaute {
    int filler; // of the trailer; -1: no trailer
    std::map<QString, TLeiaute> registros;
};

TLeiaute Lei() {
    return {{'N', 2}, {'N', 6}, {'D', 8}, {'B', 296}, {'N', 6}};
}
TLeiaute Publicacao() {
    return {{'N', 2}, {'N', 2}, {'S', 300}, {'D', 8}, {'N', 6}};
}

std::map<QString, TArquivoLeiaute> Leiautes() {
    TLeiaute amp = {{'N', 2}, {'N', 4}, {'N', 2},   {'N', 2},   {'N', 2},   {'N', 3},  {'N', 1},
                    {'N', 3}, {'N', 1}, {'S', 200}, {'S', 100}, {'S', 100}, {'S', 60}, {'N', 2}};
    for (int k = 0; k < 8; ++k)
        amp.push_back({'V', 15});
    amp.push_back({'N', 6});
    TLeiaute pro = {{'N', 2}, {'N', 4}, {'N', 1}, {'S', 50}, {'S', 300}};
    for (int k = 0; k < 4; ++k)
        pro.push_back({'V', 15});
    pro.insert(pro.end(), {{'S', 50}, {'B', 133}, {'N', 6}});
    TLeiaute metas = {{'N', 2}};
    for (int k = 0; k < 5; ++k)
        metas.push_back({'V', 15});
    metas.insert(metas.end(), {{'B', 235}, {'N', 6}});
    TLeiaute bimestres = {{'N', 2}};
    for (int k = 0; k < 6; ++k)
        bimestres.push_back({'V', 15});
    bimestres.insert(bimestres.end(), {{'B', 220}, {'N', 6}});
    const TLeiaute chaveDsp = {{'N', 2}, {'N', 4}, {'N', 2}, {'N', 2},
                               {'N', 2}, {'N', 3}, {'N', 4}, {'N', 6}};
    TLeiaute dsp10 = chaveDsp, dsp11 = chaveDsp;
    dsp10.insert(dsp10.end(), {{'V', 15}, {'B', 18}, {'N', 6}});
    dsp11.insert(dsp11.end(), {{'N', 3}, {'V', 15}, {'V', 15}, {'N', 6}});
    return {
        {"IDE.TXT", {-1, {{"40", {{'N', 2}, {'N', 4}, {'N', 4}, {'N', 4}, {'N', 4}, {'N', 8}, {'N', 6}}}}}},
        {"ORGAO.TXT", {15, {{"10", {{'N', 2}, {'N', 2}, {'N', 11}, {'N', 2}, {'N', 6}}}}}},
        {"UOC2023.txt", {56, {{"10", {{'N', 2}, {'N', 2}, {'N', 2}, {'S', 50}, {'N', 2}, {'N', 6}}}}}},
        {"ISI2023.txt",
         {526,
          {{"10",
            {{'N', 2},
             {'N', 14},
             {'N', 1},
             {'S', 100},
             {'S', 50},
             {'S', 20},
             {'S', 20},
             {'S', 2},
             {'S', 8},
             {'S', 10},
             {'S', 80},
             {'S', 11},
             {'S', 50},
             {'S', 100},
             {'S', 50},
             {'S', 10},
             {'N', 6}}}}}},
        {"LPP2023.txt", {310, {{"10", Lei()}, {"11", Publicacao()}, {"20", Lei()}, {"21", Publicacao()}}}},
        {"PRO2023.txt", {598, {{"10", pro}}}},
        {"AMP2023.txt", {600, {{"10", amp}}}},
        {"LDO2023.txt", {310, {{"10", Lei()}, {"11", Publicacao()}, {"20", metas}, {"21", bimestres}}}},
        {"LOC2023.txt",
         {310,
          {{"10", {{'N', 2}, {'N', 6}, {'D', 8}, {'V', 6}, {'V', 6}, {'V', 6}, {'B', 278}, {'N', 6}}},
           {"11", Publicacao()}}}},
        {"REC2023.txt",
         {128,
          {{"10", {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 9}, {'S', 100}, {'V', 15}, {'N', 6}}},
           {"11", {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 9}, {'N', 3}, {'V', 15}, {'B', 97}, {'N', 6}}}}}},
        {"DSP2023.txt", {56, {{"10", dsp10}, {"11", dsp11}}}},
        {"EFP0323.txt",
         {52,
          {{"10",
            {{'N', 2},
             {'N', 4},
             {'N', 2},
             {'N', 2},
             {'N', 2},
             {'N', 3},
             {'N', 1},
             {'N', 3},
             {'N', 6},
             {'N', 2},
             {'N', 6},
             {'D', 8},
             {'V', 13},
             {'N', 6}}}}}},
    };
}

// Lines of a file written in CR LF lines; empty when it is missing or a line ends otherwise.
QStringList LinhasCrLf(const QString &caminho) {
    const QByteArray b = LeArquivo(caminho);
    if (!b.endsWith("\r\n"))
        return {};
    const QList<QByteArray> partes = b.chopped(2).split('\n');
    QStringList out;
    for (int i = 0; i < partes.size(); ++i) {
        QByteArray l = partes[i];
        if (i + 1 < partes.size()) {
            if (!l.endsWith('\r'))
                return {};
            l.chop(1);
        }
        if (l.contains('\r'))
            return {};
        out << FromAnsi(l);
    }
    return out;
}

// What is wrong with a file against its layout ("" when nothing).
QString ConfereLeiaute(const QString &arquivo, const QStringList &linhas, const TArquivoLeiaute &l) {
    static const QRegularExpression valor(QStringLiteral("^-?[0-9]+,[0-9]{2}$"));
    if (linhas.isEmpty())
        return QStringLiteral("missing, empty or not in CR LF lines");
    for (int i = 0; i < linhas.size(); ++i) {
        const QString &r = linhas[i];
        const QString seq = QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0'));
        const QString onde = QStringLiteral("%1 line %2: ").arg(arquivo).arg(i + 1);
        if (!r.endsWith(seq))
            return onde + QStringLiteral("sequence");
        if (l.filler >= 0 && i + 1 == linhas.size()) {
            if (r != QStringLiteral("99") + QString(l.filler, u' ') + seq)
                return onde + QStringLiteral("trailer");
            continue;
        }
        const auto it = l.registros.find(r.left(2));
        if (it == l.registros.end())
            return onde + QStringLiteral("record type ") + r.left(2);
        int pos = 0;
        for (const TCampo &c : it->second) {
            const QString f = r.mid(pos, c.largura);
            const QString campo = onde + QStringLiteral("field at %1 (%2 %3): \"%4\"")
                                             .arg(pos + 1)
                                             .arg(QChar(c.tipo))
                                             .arg(c.largura)
                                             .arg(f);
            bool ok = f.size() == c.largura;
            if (c.tipo == 'N')
                ok = ok && std::all_of(f.begin(), f.end(), [](QChar ch) { return ch.isDigit(); });
            if (c.tipo == 'V')
                ok = ok && valor.match(f).hasMatch();
            if (c.tipo == 'D')
                ok = ok && (f == QStringLiteral("00000000") ||
                            QDate::fromString(f, QStringLiteral("ddMMyyyy")).isValid());
            if (c.tipo == 'B')
                ok = ok && f.trimmed().isEmpty();
            if (!ok)
                return campo;
            pos += c.largura;
        }
        if (pos != r.size())
            return onde + QStringLiteral("width %1, layout %2").arg(r.size()).arg(pos);
    }
    return {};
}

TEST(Demo2023, PlanningAndPayrollRunsFromTheScreenWriteEveryFileToItsLayout) {
    QTemporaryDir bases, saida, ini;
    ASSERT_TRUE(bases.isValid() && saida.isValid() && ini.isValid());
    BuildDemoDatabases(TDatabaseBuilder(), bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2023));
    conn.Open();
    ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
              "2023");
    const QString codMun = conn.ExecSQLScalar("SELECT FIRST 1 COD_MUNIC FROM CADCLI ORDER BY DB").toString();
    TRecordingDialogService::TScope caixas;

    TConfigGeraTorvim config;
    config.Conexao = &conn;
    config.PastaIni = ini.path();
    auto tela = std::make_unique<TFrmGeraTorvim>(config);
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
    const QString pasta = saida.path() + u'/';
    auto confirma = [&] {
        const int item = tela->comboEntidade->findText(QStringLiteral("0001-"), Qt::MatchStartsWith);
        ASSERT_GE(item, 0);
        tela->comboEntidade->setCurrentIndex(item);
        tela->EdCaminho->clear();
        QTest::keyClicks(tela->EdCaminho, saida.path());
        caixas->Clear();
        QTest::mouseClick(tela->BtnOk, Qt::LeftButton);
        QStringList textos;
        for (const auto &r : caixas->Registros())
            textos << r.Text;
        EXPECT_EQ(textos, QStringList({"Arquivos gerados com Sucesso!!!"}));
        ASSERT_NE(tela->Gerador(), nullptr);
        QStringList log;
        TClientDataSet *l = tela->Gerador()->GetDataSourceLog();
        for (l->First(); !l->Eof(); l->Next())
            log << l->FieldByName("erro").AsString() + u'|' + l->FieldByName("Arquivo").AsString() + u'|' +
                       l->FieldByName("problema").AsString();
        EXPECT_EQ(tela->Gerador()->GetQuantidadeErros(), 0) << log.join('\n').toStdString();
    };

    // Planning: the user steps the type box to "PPA - LDO - LOA"; every file offered is checked.
    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("PPA - LDO - LOA"));
    ASSERT_EQ(tela->CheckTXT->count(), 11);
    ASSERT_TRUE(tela->CKZIP->isChecked());
    confirma();
    // Payroll of March.
    tela->ComboTipo->setFocus();
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    QTest::keyClick(tela->ComboTipo, Qt::Key_Down);
    ASSERT_EQ(tela->ComboTipo->currentText(), QStringLiteral("FOLHA DE PAGAMENTO"));
    ASSERT_TRUE(tela->ComboMes->isEnabled());
    tela->ComboMes->setFocus();
    while (tela->ComboMes->currentText().left(2) != u"03" && tela->ComboMes->currentIndex() < 11)
        QTest::keyClick(tela->ComboMes, Qt::Key_Down);
    ASSERT_EQ(tela->ComboMes->currentText().left(2), QStringLiteral("03"));
    confirma();

    QStringList esperados;
    for (const auto &[arquivo, leiaute] : Leiautes()) {
        SCOPED_TRACE(arquivo.toStdString());
        const QStringList linhas = LinhasCrLf(pasta + arquivo);
        EXPECT_EQ(ConfereLeiaute(arquivo, linhas, leiaute), QString());
        // records besides the trailer (the identification file has one record and no trailer)
        EXPECT_GE(linhas.size(), arquivo == u"IDE.TXT" ? 1 : 2) << linhas.join('\n').toStdString();
        if (arquivo != u"EFP0323.txt")
            esperados << arquivo;
    }
    for (const char *doc : {"PPA", "LDO", "LOA"}) {
        const QString nome = QLatin1String(doc) + codMun + QStringLiteral("23.doc");
        EXPECT_TRUE(QFileInfo::exists(pasta + nome)) << nome.toStdString();
        EXPECT_EQ(QFileInfo(pasta + nome).size(), 0);
        esperados << nome;
    }
    QStringList noZip = EntradasZip(pasta + QStringLiteral("ZUVGO_LOA_1_00.zip")).keys();
    noZip.sort();
    esperados.sort();
    EXPECT_EQ(noZip, esperados);

    // What the demo of 2023 was built to show: the city hall reports the entity register's own CPF
    // (no manager in office); the plan law 1520 of 15/12/2021 and the amendment 1611 of 20/10/2022,
    // in force from 01/01/2023; the targets of the 2023 codes 1, 8, 15, 18 and 17; the sources 5 and 869
    // of group 1 written 015 and 100.
    const QString cpf = conn.ExecSQLScalar("SELECT CPF_AUTORID FROM TABEMPRESA WHERE EMPRESA = 1")
                            .toString()
                            .remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // the city hall's court code is 11
    const QStringList prefeitura = LinhasCrLf(pasta + "ORGAO.TXT").filter(QRegularExpression("^1011"));
    ASSERT_EQ(prefeitura.size(), 1);
    EXPECT_EQ(prefeitura[0].mid(4, 13), cpf + QStringLiteral("01"));
    const QStringList lpp = LinhasCrLf(pasta + "LPP2023.txt");
    ASSERT_GE(lpp.size(), 5);
    EXPECT_EQ(lpp[0].left(16), "1015202115122021");
    EXPECT_EQ(lpp[2].left(16), "2016112220102022");
    const QStringList ldo = LinhasCrLf(pasta + "LDO2023.txt");
    EXPECT_EQ(ldo.filter(QRegularExpression(QStringLiteral("^20"))).value(0).left(77),
              QStringLiteral("20") + "000048500000,00" + "000048120000,00" + "000000410000,00" +
                  "-00000180000,00" + "000002750000,00");
    QStringList fontesRec, fontesDsp;
    for (const QString &l : LinhasCrLf(pasta + "REC2023.txt"))
        if (l.startsWith("11"))
            fontesRec << l.mid(15, 3);
    for (const QString &l : LinhasCrLf(pasta + "DSP2023.txt"))
        if (l.startsWith("11"))
            fontesDsp << l.mid(25, 3);
    for (const QString &f : {QStringLiteral("015"), QStringLiteral("100")}) {
        EXPECT_TRUE(fontesRec.contains(f)) << f.toStdString();
        EXPECT_TRUE(fontesDsp.contains(f)) << f.toStdString();
    }
    // the March payroll commitments of the city hall
    QStringList empenhos;
    for (const QString &l : LinhasCrLf(pasta + "EFP0323.txt"))
        empenhos << l.mid(27, 6);
    for (const char *n : {"009001", "009002", "009003"})
        EXPECT_TRUE(empenhos.contains(QLatin1String(n))) << n;
    // the council's commitment is not the city hall's
    EXPECT_FALSE(empenhos.contains(QStringLiteral("009004")));

    tela.reset(); // the generator goes with the screen, before the connection
}

} // namespace
