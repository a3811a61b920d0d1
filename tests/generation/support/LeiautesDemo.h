#pragma once
// The demo's planning and payroll runs from the generation screen: the screen opened over a demo
// database, a run confirmed for the city hall, and the layouts of the planning files (and the payroll
// file EFP) that the tests check every written file against, field by field (kinds and widths), with the
// reading of a file in CR LF lines.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/ui/GeraTorvim.h"
#include "platform/Ansi.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace leiautes_demo {

// The demo databases built into `bases` and the accounting database of exercise `ano` opened on
// `conn`, its client record of that exercise.
inline void AbreDemo(const QString &bases, int ano, TFDConnection &conn) {
    demo_testes::CopiaDemo(bases);
    conn.Params().Database = QDir(bases).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, ano));
    conn.Open();
    ASSERT_EQ(conn.ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
              QString::number(ano));
}

// The generation screen as the program opens it over `conn` (INI file in `ini`), shown.
inline std::unique_ptr<TFrmGeraTorvim> AbreTela(TFDConnection &conn, const QString &ini) {
    TConfigGeraTorvim config;
    config.Conexao = &conn;
    config.PastaIni = ini;
    auto tela = std::make_unique<TFrmGeraTorvim>(config);
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
    return tela;
}

// The type and month as they stand: the city hall (entity 0001) chosen, the folder typed, "Confirmar"
// clicked; the run must end with the success message and no error row, or, when it logs rows of the
// codes `tolerados` (and no other error), with the error message.
inline void ConfirmaNaTela(TFrmGeraTorvim &tela, TRecordingDialogService &caixas, const QString &pasta,
                           const QStringList &tolerados = {}) {
    const int item = tela.comboEntidade->findText(QStringLiteral("0001-"), Qt::MatchStartsWith);
    ASSERT_GE(item, 0);
    tela.comboEntidade->setCurrentIndex(item);
    tela.EdCaminho->clear();
    QTest::keyClicks(tela.EdCaminho, pasta);
    caixas.Clear();
    QTest::mouseClick(tela.BtnOk, Qt::LeftButton);
    ASSERT_NE(tela.Gerador(), nullptr);
    QStringList log;
    int toleradas = 0;
    TClientDataSet *l = tela.Gerador()->GetDataSourceLog();
    for (l->First(); !l->Eof(); l->Next()) {
        log << l->FieldByName("erro").AsString() + u'|' + l->FieldByName("Arquivo").AsString() + u'|' +
                   l->FieldByName("problema").AsString();
        toleradas += tolerados.contains(l->FieldByName("erro").AsString().trimmed()) ? 1 : 0;
    }
    QStringList textos;
    for (const auto &r : caixas.Registros())
        textos << r.Text;
    EXPECT_EQ(textos, QStringList({toleradas > 0 ? "Arquivos gerados com Erro!!!"
                                                 : "Arquivos gerados com Sucesso!!!"}));
    EXPECT_EQ(tela.Gerador()->GetQuantidadeErros(), toleradas) << log.join('\n').toStdString();
}

// A field of a layout: N digits, V amount "0,00" (a leading "-" allowed), D date DDMMYYYY or zeros,
// S text, B blanks (filler), Z digits or, where the record leaves the field empty, blanks.
struct TCampo {
    char tipo;
    int largura;
};
using TLeiaute = std::vector<TCampo>;

struct TArquivoLeiauteDemo {
    int filler; // of the trailer; -1: no trailer
    std::map<QString, TLeiaute> registros;
};

inline TLeiaute Lei() {
    return {{'N', 2}, {'N', 6}, {'D', 8}, {'B', 296}, {'N', 6}};
}
inline TLeiaute Publicacao() {
    return {{'N', 2}, {'N', 2}, {'S', 300}, {'D', 8}, {'N', 6}};
}

// The eleven planning files of the exercise whose last two digits are `aa`, and the payroll file EFP of
// its March.
inline std::map<QString, TArquivoLeiauteDemo> LeiautesDemo(const QString &aa) {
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
        {"UOC20" + aa + ".txt",
         {56, {{"10", {{'N', 2}, {'N', 2}, {'N', 2}, {'S', 50}, {'N', 2}, {'N', 6}}}}}},
        {"ISI20" + aa + ".txt",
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
        {"LPP20" + aa + ".txt",
         {310, {{"10", Lei()}, {"11", Publicacao()}, {"20", Lei()}, {"21", Publicacao()}}}},
        {"PRO20" + aa + ".txt", {598, {{"10", pro}}}},
        {"AMP20" + aa + ".txt", {600, {{"10", amp}}}},
        {"LDO20" + aa + ".txt",
         {310, {{"10", Lei()}, {"11", Publicacao()}, {"20", metas}, {"21", bimestres}}}},
        {"LOC20" + aa + ".txt",
         {310,
          {{"10", {{'N', 2}, {'N', 6}, {'D', 8}, {'V', 6}, {'V', 6}, {'V', 6}, {'B', 278}, {'N', 6}}},
           {"11", Publicacao()}}}},
        {"REC20" + aa + ".txt",
         {128,
          {{"10", {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 9}, {'S', 100}, {'V', 15}, {'N', 6}}},
           {"11", {{'N', 2}, {'N', 2}, {'N', 2}, {'N', 9}, {'N', 3}, {'V', 15}, {'B', 97}, {'N', 6}}}}}},
        {"DSP20" + aa + ".txt", {56, {{"10", dsp10}, {"11", dsp11}}}},
        {"EFP03" + aa + ".txt",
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
inline QStringList LinhasCrLf(const QString &caminho) {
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
inline QString ConfereLeiaute(const QString &arquivo, const QStringList &linhas,
                              const TArquivoLeiauteDemo &l) {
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
            if (c.tipo == 'N' || (c.tipo == 'Z' && !f.trimmed().isEmpty()))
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

} // namespace leiautes_demo
