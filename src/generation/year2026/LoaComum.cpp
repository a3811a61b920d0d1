/*
 * Turns entity types, source codes and law numbers into the text the planning records carry, and
 * holds the plumbing their writers share. One table drives both the C++ and the SQL form of the
 * entity-type code, so a change to it reaches both. The query helpers bind parameters before
 * opening, and the registration function ties each file code to its writer in the generator, which
 * calls it later.
 */
#include "generation/year2026/LoaComum.h"

#include "foundation/db/DbDriver.h"
#include "foundation/utils/Rotinas.h"
#include "generation/year2026/Escritores2026.h"
#include "generation/year2026/FolhaEFP.h"
#include "platform/ValueText.h"

namespace {

struct TTipoTCE {
    int tipo;
    const char *codigo;
};
// TIPO 9 gives "08" and 8 gives "09": the court's numbering crosses the suite's.
constexpr TTipoTCE kTiposTCE[] = {{1, "01"},  {2, "02"},  {4, "04"}, {5, "05"},  {6, "06"},
                                  {7, "07"},  {9, "08"},  {8, "09"}, {12, "10"}, {13, "11"},
                                  {14, "12"}, {15, "13"}, {16, "14"}};

} // namespace

// The name is tested before the type, so a fund of type 1 gives "03" and not "01". The match is
// case-sensitive, and a type such as 3 or 10, absent from the table, gives "".
QString CodigoTipoEntidadeTCE(const QString &nome, const QVariant &tipo) {
    if (nome.contains(QLatin1String("FUNDEB")) || nome.contains(QLatin1String("FUNDEF")))
        return QStringLiteral("03");
    if (tipo.isNull())
        return QString();
    bool ok = false;
    const int t = tipo.toString().trimmed().toInt(&ok);
    if (!ok)
        return QString();
    for (const TTipoTCE &m : kTiposTCE)
        if (m.tipo == t)
            return QLatin1String(m.codigo);
    return QString();
}

QString SqlCodigoTipoEntidadeTCE(const QString &e) {
    QString s =
        QStringLiteral("CASE WHEN POSITION('FUNDEB' IN %1.NOME) > 0 OR POSITION('FUNDEF' IN %1.NOME) > 0 "
                       "THEN '03'")
            .arg(e);
    // The name test stays the first WHEN, since CASE stops at the first match.
    for (const TTipoTCE &m : kTiposTCE)
        s += QStringLiteral(" WHEN %1.TIPO = %2 THEN '%3'").arg(e).arg(m.tipo).arg(QLatin1String(m.codigo));
    return s + QStringLiteral(" END");
}

QString CodigoFonteLoa(const QVariant &grupo, const QVariant &codigo) {
    const int g = grupo.isNull() ? 0 : grupo.toString().trimmed().toInt();
    const int c = codigo.isNull() ? 0 : codigo.toString().trimmed().toInt();
    // Group 1 and code 5 give "105", and group 1 with 869 gives "100". A longer code is cut from
    // the right: 1 and 500 make "1500", kept as "150". A null counts as 0.
    const QString parte = c == 869 ? QStringLiteral("00") : QStringLiteral("%1").arg(c, 2, 10, QChar(u'0'));
    return (QString::number(g) + parte).left(3);
}

QString AnoLei(const QDate &data) {
    return data.isValid() ? QString::number(data.year()).mid(2, 2) : QString();
}

QString NumeroLeiLoa(const QString &lei, const QDate &dataLei) {
    const int numero = StrToIntDef(lei.trimmed(), 0);
    // Law "123" of 2025 gives "0123" and "25", so "012325". Without a valid date only the four
    // digits remain.
    return SomenteNumeros(FormatFloat(QStringLiteral("0000"), numero) + AnoLei(dataLei)).left(6);
}

void AbreDetalhe(TFDQuery *q, const QString &sql, const QVariantMap &params) {
    q->Close();
    q->Params().clear();
    q->SetSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->SetParam(it.key(), it.value());
    q->Open();
}

void AbreConsultaParams(TDmArqsBase &g, const QString &sql, const QVariantMap &params) {
    g.CdsSql->Close();
    // CdsSql is shared by the generator's writers, so the parameters of an earlier query are
    // dropped before the new ones are bound.
    g.CdsSql->Params().clear();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        g.CdsSql->SetParam(it.key(), it.value());
    g.AbreConsulta(sql);
}

void ExecutaEscritor(TDmArqsBase &g, const QString &arquivo, const std::function<void()> &fn) {
    try {
        fn();
    } catch (const EDbError &e) {
        // Same class, so the application's handler still recognises a lost connection.
        throw EDbError(QStringLiteral("Erro ao gerar o arquivo \"%1\":\r\n%2").arg(arquivo, e.Message()),
                       e.GdsCode(), e.SqlCode(), e.Sql());
    }
}

void RegistraEscritores2026Loa(TDmArqsBase &g) {
    TDmArqsBase *p = &g;
    const QString loa = TiposGeracao::LOA;
    const std::pair<const char *, void (*)(TDmArqsBase &)> escritores[] = {
        {"IDE", GeraLoaIDE}, {"ORGAO", GeraLoaORGAO}, {"UOC", GeraLoaUOC}, {"ISI", GeraLoaISI},
        {"LPP", GeraLoaLPP}, {"PRO", GeraLoaPRO},     {"AMP", GeraLoaAMP}, {"LDO", GeraLoaLDO},
        {"LOC", GeraLoaLOC}, {"REC", GeraLoaREC},     {"DSP", GeraLoaDSP}};
    for (const auto &[codigo, fn] : escritores) {
        // A structured binding cannot be captured by a lambda before C++20, hence the copy. The
        // lambda keeps a pointer to the generator, which must outlive it.
        auto escritor = fn;
        g.RegistraEscritor(loa, QLatin1String(codigo), [p, escritor](const QString &) { escritor(*p); });
    }
    g.RegistraEscritor(TiposGeracao::Folha, QStringLiteral("EFP"),
                       [p](const QString &mes) { GeraFolhaEFP(*p, mes); });
}
