/*
 * Turns the run's exercise and a two-digit month into the names, dates and query parameters that
 * the monthly writers share, and formats the fields their records have in common. It also ties
 * each monthly file code to its writer: registration stores functions that keep a pointer to the
 * generator and run later with the month, so the generator must outlive them. Writers that take
 * options are registered in their short form, without any. Apart from that stand a guard that
 * changes two session settings and puts them back, and a text comparison that follows the
 * database's order.
 */
#include "generation/writers/MensalComum.h"

#include "foundation/core/DM.h"
#include "foundation/data/DataValue.h"
#include "foundation/db/FSQuery.h"
#include "foundation/db/SqlText.h"
#include "foundation/utils/Rotinas.h"
#include "generation/writers/DmArqsEscritores.h"
#include "generation/writers/Escritores2026.h"
#include "generation/writers/MensalContabil.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <cstring>

// A SUM over no rows is null and so reads as zero here; a caller cannot tell that from a real zero
// or from a value that failed to convert.
Currency MoedaDoBanco(const QVariant &v) {
    QVariant c;
    if (TDataValue::IsNull(v) || !TDataValue::Convert(v, TFieldType::ftCurrency, c))
        return Currency();
    return c.value<Currency>();
}

// The exercise must have four digits, "2026" giving "26". The month is joined as it comes, so "3"
// instead of "03" would yield another file name.
QString NomeArquivoMensal(const TDmArqsBase &g, const QString &codigo, const QString &mes) {
    return codigo + mes + g.Exerc.mid(2, 2) + QStringLiteral(".txt");
}

// A month or exercise that is no number reads as 0 and gives an invalid QDate, which UltimoDia
// then passes on as invalid too.
QDate PrimeiroDia(const TDmArqsBase &g, const QString &mes) {
    return QDate(g.Exerc.toInt(), mes.toInt(), 1);
}

// The length comes from the calendar, so February ends on the 28th in 2026 and on the 29th in
// 2028.
QDate UltimoDia(const TDmArqsBase &g, const QString &mes) {
    const QDate d = PrimeiroDia(g, mes);
    return QDate(d.year(), d.month(), d.daysInMonth());
}

QString TextoPrimeiroDia(const TDmArqsBase &g, const QString &mes) {
    return QStringLiteral("01") + mes + g.Exerc;
}

QString TextoUltimoDia(const TDmArqsBase &g, const QString &mes) {
    return UltimoDiaMes(mes + g.Exerc) + mes + g.Exerc;
}

// Fills params with everything a monthly query may name; a statement need not use it all. For "12"
// of 2026, INI is 1 December, FIM 31 December and DEPOIS 1 January 2027, the year change being
// left to addDays.
QString ParametrosMensal(const TDmArqsBase &g, const QString &mes, QVariantMap &params) {
    params.insert(QStringLiteral("MES"), mes.toInt());
    params.insert(QStringLiteral("ANO"), g.Exerc.toInt());
    params.insert(QStringLiteral("INI"), PrimeiroDia(g, mes));
    params.insert(QStringLiteral("FIM"), UltimoDia(g, mes));
    // the first day of the next month: what falls before it, at any hour of the last day, is in the month
    params.insert(QStringLiteral("DEPOIS"), UltimoDia(g, mes).addDays(1));
    // The entity parameters go into the same map, so the returned text is usable only together
    // with params.
    return g.ListaEntidadesSql(params, QStringLiteral("ENT"));
}

// Without the COALESCE a null would make a comparison such as "below 500" unknown, and the row
// would drop out of both sides of the test.
QString SqlGrupoVinculoNumero(const QString &coluna) {
    return QStringLiteral("COALESCE(%1, 0)").arg(SqlInteiroDoTexto(coluna));
}

// The eight fields take 4 + 2 + 2 + 2 + 3 + 4 + 8 + 6 = 31 positions. Their order is the record's
// layout, and the query must supply every one of these columns under these names.
QString Classificacao(TDmArqsBase &g, TClientDataSet *q) {
    return Junta({g.FormataCampo("N", Campo(q, "CODPROGRAMA"), 4, "CodPrograma"),
                  g.FormataCampo("N", Campo(q, "CODORGAO"), 2, "codOrgao"),
                  g.FormataCampo("N", Campo(q, "CODUNIDADE"), 2, "codUnidade"),
                  g.FormataCampo("N", Campo(q, "CODFUNCAO"), 2, "codFuncao"),
                  g.FormataCampo("N", Campo(q, "CODSUBFUNCAO"), 3, "codSubFuncao"),
                  g.FormataCampo("N", Campo(q, "NROPROJATIV"), 4, "nroProjativ"),
                  g.FormataCampo("N", Campo(q, "ELEMENTODESPESA"), 8, "ElementoDespesa"),
                  g.FormataCampo("N", Campo(q, "NROEMPENHO"), 6, "nroEmpenho")});
}

QHash<QString, std::pair<QString, QString>>
ResponsaveisDoMes(TDmArqsBase &g, const QString &flag, const QString &entidades, const QVariantMap &params,
                  bool qualquerCaixa) {
    QHash<QString, std::pair<QString, QString>> responsavel;
    // A mandate counts when it begins before the next month and ends on or after the first day:
    // for March, one ending on 1 March is in and one starting on 1 April is out. A null date makes
    // its test unknown and leaves the row out. The params must also hold the entity parameters
    // named in entidades.
    g.Conexao()->ForEachRow(
        QStringLiteral("SELECT EMPRESA, CPF, NOME FROM RESPONSAVEIS WHERE %1 = 'S' AND EMPRESA IN (%2) "
                       "AND DATA_INICIO < :DEPOIS AND DATA_FIM >= :INI ORDER BY EMPRESA, CODIGO")
            .arg(qualquerCaixa ? QStringLiteral("UPPER(%1)").arg(flag) : flag, entidades),
        params, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            const QString emp = r[0].toString();
            // Rows come by entity and then by CODIGO, so keeping the first one met gives the
            // lowest code; without this test the last would win.
            if (!responsavel.contains(emp))
                responsavel.insert(emp, {r[1].toString(), r[2].toString()});
        });
    return responsavel;
}

// The foreign flag is tested first, so a foreign creditor with CODTIP "01" gives "3", not "2".
// Blanks around the values are ignored, but a small "s" is not taken as foreign.
QString TipoCredor(const QString &estrangeiro, const QString &codtip) {
    if (estrangeiro.trimmed() == u"S")
        return QStringLiteral("3");
    if (codtip.trimmed() == u"01")
        return QStringLiteral("2");
    if (codtip.trimmed() == u"02")
        return QStringLiteral("1");
    return QString();
}

TContextoGravacao::TContextoGravacao(TFDConnection &c) : m_c(c) {
    // The present values are read before anything is changed. RDB$DATABASE has a single row, so
    // the callback runs once; a setting never made comes back null and is put back as null.
    c.ForEachRow(
        QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), "
                       "RDB$GET_CONTEXT('USER_SESSION', 'TRAVADIARIO') FROM RDB$DATABASE"),
        {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            m_log = r[0];
            m_trava = r[1];
        });
    // C++ does not run the destructor of an object whose constructor throws, so the restoring has
    // to be done here by hand before the error goes on.
    try {
        Define(QStringLiteral("SESSION_LOG"), QStringLiteral("N"));
        Define(QStringLiteral("TRAVADIARIO"), QStringLiteral("S"));
    } catch (...) {
        // a setting that fails after another held leaves neither behind
        Devolve();
        throw;
    }
}

TContextoGravacao::~TContextoGravacao() {
    Devolve();
}

// Each setting has its own try, so a failure with the first does not keep the second from being
// put back. No exception may leave, since this runs in the destructor and while another error is
// being handled.
void TContextoGravacao::Devolve() noexcept {
    try {
        Define(QStringLiteral("SESSION_LOG"), m_log);
    } catch (...) {
        // a lost connection has lost its session context as well
    }
    try {
        Define(QStringLiteral("TRAVADIARIO"), m_trava);
    } catch (...) {
    }
}

void TContextoGravacao::Define(const QString &nome, const QVariant &valor) {
    m_c.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO(:NOME, :VALOR)"),
                {{QStringLiteral("NOME"), nome}, {QStringLiteral("VALOR"), valor}});
}

// Reads g.Seq as it stands and does not advance it, so the call belongs to the record being built.
QString CampoSequencia(TDmArqsBase &g) {
    return g.FormataCampo("N", QString::number(g.Seq), 6, "sequencial");
}

QString CampoValor(TDmArqsBase &g, TClientDataSet *d, const char *campo, int tamanho) {
    return g.FormataCampo("V", g.Arredonda_ret_String(d->FieldByName(QLatin1String(campo)).AsCurrency(), 2),
                          tamanho, QLatin1String(campo));
}

// Does no look-up by column name, so a loop over many rows can find the field once and reuse it.
QString CampoValor(TDmArqsBase &g, const TField &campo, const char *nome, int tamanho) {
    return g.FormataCampo("V", g.Arredonda_ret_String(campo.AsCurrency(), 2), tamanho, nome);
}

QString FonteDaLinha(TClientDataSet *d, bool comoGravada) {
    // The stored form is a plain join with no padding or cutting: "1", "869" and "000" give the
    // seven characters "1869000".
    if (comoGravada)
        return Campo(d, "FONGRUPO") + Campo(d, "FONCODIGO") + Campo(d, "VINGRUPO");
    return CodigoFonte(d->FieldByName("FONGRUPO").Value(), d->FieldByName("FONCODIGO").Value(),
                       d->FieldByName("VINGRUPO").Value());
}

void AbreConsultaFS(IFSQuery &q, const QString &sql, const QVariantMap &params) {
    q.Close();
    q.SetSQL(sql);
    // A map such as that of ParametrosMensal holds more than one statement names, so the absent
    // ones are skipped. The SQL is set before this loop because the parameters belong to its text.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (sql.contains(u':' + it.key()))
            q.ParamByName(it.key())->SetValue(it.value());
    q.Open();
}

void RegistraEscritores2026Mensal(TDmArqsEscritores &g) {
    TDmArqsEscritores *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    // The function type picks, among the overloads of a name, the one that takes the generator and
    // the month alone.
    const std::pair<const char *, void (*)(TDmArqsBase &, const QString &)> escritores[] = {
        {"IDE", GeraMensalIDE}, {"ORGAO", GeraMensalORGAO}, {"UOC", GeraMensalUOC},
        {"AOC", GeraMensalAOC}, {"COB", GeraMensalCOB},     {"ANL", GeraMensalANL}, {"EOC", GeraMensalEOC},
        {"LQD", GeraMensalLQD}, {"ALQ", GeraMensalALQ},     {"RSP", GeraMensalRSP}, {"CON", GeraMensalCON},
        {"OPS", GeraMensalOPS}, {"AOP", GeraMensalAOP},     {"REC", GeraMensalREC}, {"ARE", GeraMensalARE},
        {"EXT", GeraMensalEXT}, {"AEX", GeraMensalAEX},     {"CTB", GeraMensalCTB}, {"TRB", GeraMensalTRB},
        {"TFR", GeraMensalTFR}, {"CVC", GeraMensalCVC}, {"ECL", GeraMensalECL}, {"DFR", GeraMensalDFR},
        {"DIC", GeraMensalDIC}, {"DCL", GeraMensalDCL}, {"PAR", GeraMensalPAR}, {"AAL", GeraMensalAAL},
        {"PCT", GeraMensalPCT}, {"LNC", GeraMensalLNC}};
    for (const auto &[codigo, fn] : escritores) {
        // A plain copy, because a lambda cannot capture a structured binding before C++20; cod and
        // f below serve the same purpose.
        auto escritor = fn;
        g.RegistraEscritor(mensal, QLatin1String(codigo),
                           [p, escritor](const QString &mes) { escritor(*p, mes); });
    }
    // the procurement files the court receives as their trailer alone; filler = record width - 8
    const std::pair<const char *, int> soTrailer[] = {{"DMR", 27},  {"ABL", 1026}, {"RPL", 389},
                                                      {"HBL", 921}, {"JGL", 321},  {"HML", 321},
                                                      {"PRL", 330}, {"ARP", 670},  {"DSI", 1038}};
    for (const auto &[codigo, filler] : soTrailer) {
        const QString cod = QLatin1String(codigo);
        const int f = filler;
        g.RegistraEscritor(mensal, cod,
                           [p, cod, f](const QString &mes) { GeraMensalSoTrailer(*p, cod, mes, f); });
    }
    // EMP needs a third argument, so it stays out of the table. The checker is made anew at each
    // run, and each EMP file thus asks for its validator again.
    g.RegistraEscritor(mensal, QStringLiteral("EMP"),
                       [p](const QString &mes) { GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p)); });
    // the program's version as the generator gives it, as the balance ISI has it
    g.RegistraEscritor(mensal, QStringLiteral("ISI"), [p](const QString &mes) {
        // VersaoPrograma is looked at when the file is generated, not at registration, so it may
        // be set in between; without it the version is empty.
        GeraMensalISI(*p, mes, p->VersaoPrograma ? p->VersaoPrograma() : QString());
    });
}

TVerificaGrupoVinculo VerificadorGrupoVinculo(TDmArqsEscritores &g) {
    // the validator is asked for on the first source of the file, not before
    struct TEstado {
        std::shared_ptr<IVerificacoesCadastro> v;
        // Tells "not asked yet" from "asked, and there is none", so that a null validator is not
        // requested again for every source.
        bool obtido = false;
    };
    TDmArqsEscritores *p = &g;
    // Copies of the returned function share this one state, so the validator is obtained once for
    // all of them.
    auto estado = std::make_shared<TEstado>();
    return [p, estado](const QString &vingrupo) {
        if (!estado->obtido) {
            estado->v = p->Verificacoes ? p->Verificacoes() : nullptr;
            estado->obtido = true;
        }
        // Without a validator every group passes.
        return !estado->v || estado->v->VERIFICA_GRUPO_VINCULO(vingrupo);
    };
}

int ComparaComoOBanco(const QString &a, const QString &b) {
    if (a == b)
        return 0;
    // texts of characters that are their own Windows-1252 byte (every entry's unit type, event and
    // group codes) compare as they are, without converting them
    auto proprioByte = [](const QString &t) {
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) {
            const char16_t u = c.unicode();
            // From 0x80 to 0x9F Windows-1252 holds other characters, so those code points are
            // excluded. Elsewhere in these ranges code and byte are equal, and comparing codes
            // gives the byte order.
            return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
        });
    };
    if (proprioByte(a) && proprioByte(b)) {
        qsizetype na = a.size(), nb = b.size();
        while (na > 0 && a.at(na - 1) == u' ')
            --na;
        while (nb > 0 && b.at(nb - 1) == u' ')
            --nb;
        for (qsizetype i = 0; i < std::min(na, nb); ++i)
            if (a.at(i) != b.at(i))
                return a.at(i).unicode() < b.at(i).unicode() ? -1 : 1;
        // Reached when the shorter text begins the longer: "AB" against "AB1" gives -1, while "AB
        // " against "AB" gives 0, its blanks having been left out above.
        return na == nb ? 0 : (na < nb ? -1 : 1);
    }
    auto semBrancosAoFim = [](QByteArray t) {
        qsizetype n = t.size();
        while (n > 0 && t.at(n - 1) == ' ')
            --n;
        t.truncate(n);
        return t;
    };
    // The conversion can change the order: the euro sign is U+20AC but byte 0x80, so it comes
    // before "é", byte 0xE9, although its code is higher.
    const QByteArray x = semBrancosAoFim(ToAnsi(a)), y = semBrancosAoFim(ToAnsi(b));
    // memcmp takes the bytes as unsigned, so accented letters come after "z". If one side is
    // empty, no byte is compared and the lengths decide.
    const int c = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}
