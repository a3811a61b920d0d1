// The keys that tie the monthly files of one month together, over the demo municipality's runs of the
// exercises 2026, 2023, 2019 and 2018 in January, March, June and December: every commitment that an
// annulment, a work link, a liquidation, its annulment, a payment order or its annulment names is one
// that EMP wrote that month or earlier (or RSP, for a commitment carried over from an earlier
// exercise), with its date; a payment order pays a liquidation LQD wrote, an extra-budgetary order is a
// payment EXT wrote, an annulled order is one OPS wrote, with its payment date; an annulled
// extra-budgetary entry is one EXT wrote; the bank account of a payment order, an extra-budgetary
// entry, a bank transfer or a revenue is one CTB reports that month; every organ and unit written is
// one ORGAO and UOC define. The court joins the files by these keys: each must be written from the
// same source with the same shaping in both files.
#include "generation/support/DemoExercicio.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2023/DmArqs_2023.h"
#include "generation/year2026/DmArqs_2026.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <map>

namespace chaves_arquivos {

const QStringList kMeses = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",
                            "05 - MAIO",    "06 - JUNHO",     "07 - JULHO",    "08 - AGOSTO",
                            "09 - SETEMBRO", "10 - OUTUBRO",  "11 - NOVEMBRO", "12 - DEZEMBRO"};

// The files that define a key a later month's file may refer to: a month before one that is checked
// writes these alone.
const QStringList kDefinidores = {"EMP - ARQUIVO", "LQD - ARQUIVO", "OPS - ARQUIVO", "EXT - ARQUIVO"};

std::unique_ptr<TDmArqsBase> NovoGerador(int ano, const TContextoGeracao &ctx) {
    switch (ano) {
    case 2018:
        return std::make_unique<TDMArqs_2018>(ctx);
    case 2019:
        return std::make_unique<TDmArqs_2019>(ctx);
    case 2023:
        return std::make_unique<TDmArqs_2023>(ctx);
    default:
        return std::make_unique<TDmArqs_2026>(ctx);
    }
}

// The records of a written file in CR LF lines, without its trailer.
QStringList Registros(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!l.isEmpty() && l.last().startsWith(u"99"))
        l.removeLast();
    return l;
}

// The fields of the records, by position from 0, that the files of all four exercises share: the
// budget allocation (program, organ, unit, function, subfunction, action, expense element) is 25
// characters from position 2; in EMP, ANL and EOC the commitment number follows it, in LQD, ALQ, OPS and
// AOP it follows the 21 zeros of the allocation of origin.
QString ChaveEmpenho(const QString &r) { return r.mid(2, 31); }
QString ChaveEmpenhoPagamento(const QString &r) { return r.mid(2, 25) + r.mid(48, 6); }
QString OrgaoDotacao(const QString &r) { return r.mid(6, 2); }
QString UnidadeDotacao(const QString &r) { return r.mid(8, 2); }

// A carried-over commitment of RSP as the other files write its key: the allocation of the earlier
// exercise (program, unit, function, subfunction, action and element) with the organ in its place,
// then the commitment number.
QString ChaveResto(const QString &r) {
    const QString dot = r.mid(25, 23);
    return dot.left(4) + r.mid(2, 2) + dot.mid(4) + r.mid(48, 6);
}

// What each exercise's rules make differ from the key of the defining file, though the value names the
// same thing.
struct TExercicio {
    int ano;
    // AOP's reversed retentions (record "14") take the expense element from the commitment's text
    // classification (the former one, else its own CATEC), which the demo's commitments of the exercise
    // leave empty: the element is zeros there, and the record is compared without it.
    bool retencaoAnuladaSemElemento;
    // CTB reports the detail rows' court columns of an account opened by the month's end and with its
    // unit, and leaves out the others (below). Every payment of the demo is made from an account CTB
    // leaves out so: no payment's bank document is compared with CTB. (Where CTB computes the court
    // columns from the account itself, it reports that account too.)
    bool ctbSoContasAbertas;
    // The run gives an annulled liquidation without documents of its own a copy of its liquidation's
    // (the demo's annulments have none of their own), so that ALQ's documents are LQD's; without that
    // copy an annulment's documents are its own. (The demo of 2018 also holds two liquidations of one
    // carried-over commitment under the same number, one of 2017 and one of March: the annulment of
    // number 1 is written under each.)
    bool documentosCopiados;
};
const TExercicio kExercicios[] = {
    {2026, true, true, true}, {2023, true, true, true}, {2019, false, false, false}, {2018, false, false, false}};

// The months checked; the others write the defining files alone. March is the month the demo makes its
// payments, their annulments and the extra-budgetary entries in.
bool Conferido(int mes) { return mes == 1 || mes == 3 || mes == 6 || mes == 12; }

// The court columns (bank, agency, account, check digit, type) of the bank accounts CTB leaves out by
// its own rule: an account without opening date, or without its unit, is in no month's CTB. The demo
// pays its commitments from such an account (0301), so the payments' bank documents name it while CTB
// does not report it.
QSet<QString> ContasForaDoCtb(TFDConnection &conn) {
    const QString lista =
        conn.ExecSQLScalar(
                QStringLiteral(
                    "SELECT LIST(LPAD(TRIM(D.BANCO_TCE), 3, '0') || LPAD(TRIM(D.AGENCIA_TCE), 4, '0') || "
                    "LPAD(TRIM(D.CONTA_TCE), 12, '0') || RPAD(COALESCE(D.DVCONTA_TCE, ''), 1) || "
                    "LPAD(TRIM(D.TIPOCONTA_TCE), 2, '0'), ',') FROM DESCON_DETALHE D JOIN DESCON C ON "
                    "C.PK_DESCON = D.FK_DESCON WHERE C.DTLAN IS NULL OR C.FK_TABUNIDADE IS NULL"))
            .toString();
    const QStringList contas = lista.split(u',', Qt::SkipEmptyParts);
    return QSet<QString>(contas.cbegin(), contas.cend());
}

// What the files of the months run so far define.
struct TDefinidos {
    // allocation and commitment number: commitment date, by EMP (two commitments may share a number)
    QMultiMap<QString, QString> empenhos;
    QSet<QString> semElemento;     // the same without the expense element
    QSet<QString> liquidacoes;     // commitment key, liquidation number and date, by LQD
    QSet<QString> documentos;      // the same and a fiscal document's type, number, series and date
    QMap<QString, QString> ordens; // commitment key and order number: payment date, by OPS
    QSet<QString> extras;          // organ, unit, category, type, subtype, split and entry number, by EXT
};

QString SemElemento(const QString &chave) { return chave.left(17) + chave.mid(25); }

void Acumula(TDefinidos &d, const QString &pasta, const QString &mm, const QString &aa) {
    auto nome = [&](const char *c) { return pasta + QLatin1String(c) + mm + aa + QStringLiteral(".txt"); };
    for (const QString &r : Registros(nome("EMP")))
        if (r.startsWith(u"10")) {
            d.empenhos.insert(ChaveEmpenho(r), r.mid(571, 8));
            d.semElemento.insert(SemElemento(ChaveEmpenho(r)));
        }
    for (const QString &r : Registros(nome("LQD"))) {
        if (r.startsWith(u"10"))
            d.liquidacoes.insert(ChaveEmpenhoPagamento(r) + r.mid(62, 14));
        if (r.startsWith(u"12"))
            d.documentos.insert(ChaveEmpenhoPagamento(r) + r.mid(62, 14) + r.mid(76, 28));
    }
    for (const QString &r : Registros(nome("OPS")))
        if (r.startsWith(u"10"))
            d.ordens.insert(ChaveEmpenhoPagamento(r) + r.mid(54, 6), r.mid(69, 8));
    for (const QString &r : Registros(nome("EXT")))
        if (r.startsWith(u"10"))
            d.extras.insert(r.mid(2, 19));
}

// The keys of month `mm` of exercise `ex` written in `pasta` checked against their defining files; the
// mismatches, one line each, and the count of keys found, by kind of reference.
struct TConferencia {
    QStringList erros;
    QMap<QString, int> achados;
};

TConferencia Confere(const TExercicio &ex, const TDefinidos &d, const QSet<QString> &foraDoCtb,
                     const QString &pasta, const QString &mm) {
    const QString aa = QString::number(ex.ano).right(2);
    TConferencia c;
    auto nome = [&](const char *arq) { return pasta + QLatin1String(arq) + mm + aa + QStringLiteral(".txt"); };
    // one reference: `ok` it is found, else a line naming the record
    auto confere = [&](const char *arquivo, const QString &r, const QString &oque, bool ok) {
        if (ok)
            ++c.achados[QLatin1String(arquivo) + u' ' + oque];
        else
            c.erros << QStringLiteral("%1 %2: %3 not found | %4").arg(QLatin1String(arquivo), r.left(2), oque, r.left(100));
    };
    QMultiMap<QString, QString> restos; // key of a carried-over commitment: its date
    for (const QString &r : Registros(nome("RSP")))
        if (r.startsWith(u"10"))
            restos.insert(ChaveResto(r), r.mid(54, 8));
    QSet<QString> orgaos, unidades, contas;
    for (const QString &r : Registros(pasta + QStringLiteral("ORGAO.TXT")))
        orgaos.insert(r.mid(2, 2));
    for (const QString &r : Registros(nome("UOC")))
        if (r.startsWith(u"10"))
            unidades.insert(r.mid(2, 4));
    QSet<QString> bancos; // the bank columns alone
    for (const QString &r : Registros(nome("CTB")))
        if (r.startsWith(u"10")) {
            contas.insert(r.mid(2, 26));
            bancos.insert(r.mid(6, 22));
        }
    auto unidade = [&](const char *arquivo, const QString &r, const QString &orgao, const QString &un) {
        confere(arquivo, r, QStringLiteral("organ in ORGAO"), orgaos.contains(orgao));
        confere(arquivo, r, QStringLiteral("unit in UOC"), unidades.contains(orgao + un));
    };
    // the financial unit and the bank columns at `pos`, under the organ `orgao`
    auto conta = [&](const char *arquivo, const QString &r, const QString &orgao, int pos) {
        unidade(arquivo, r, orgao, r.mid(pos, 2));
        if (!foraDoCtb.contains(r.mid(pos + 2, 22)))
            confere(arquivo, r, QStringLiteral("bank account in CTB"), contas.contains(orgao + r.mid(pos, 24)));
    };
    // the commitment of a liquidation, a payment or their annulments: one of the exercise in EMP, one
    // carried over in RSP. A liquidation of a carried-over commitment is of type "2", or "1" when made in
    // the year the commitment was carried over from (its commitment date's year then precedes the
    // exercise); an order names no type, so it is either. With `data`, the commitment date written at
    // that position is the one of the defining file.
    auto empenho = [&](const char *arquivo, const QString &r, QChar tipo, int data) {
        const QString k = ChaveEmpenhoPagamento(r);
        const bool anterior = r.mid(58, 4).toInt() < ex.ano;
        const bool emEmp = d.empenhos.contains(k), emRsp = restos.contains(k);
        if (tipo == u'2')
            confere(arquivo, r, QStringLiteral("commitment in RSP"), emRsp);
        else if (tipo == u'1' && !anterior)
            confere(arquivo, r, QStringLiteral("commitment in EMP"), emEmp);
        else
            confere(arquivo, r, QStringLiteral("commitment in EMP or RSP"), emEmp || emRsp);
        if (data >= 0 && (emEmp || emRsp))
            confere(arquivo, r, QStringLiteral("commitment date"),
                    d.empenhos.values(k).contains(r.mid(data, 8)) || restos.values(k).contains(r.mid(data, 8)));
    };
    // a liquidation of this exercise (number and date at `pos`) in LQD; one of an earlier exercise is
    // in an earlier exercise's files
    auto liquidacao = [&](const char *arquivo, const QString &r, int pos) {
        if (r.mid(pos + 10, 4).toInt() == ex.ano)
            confere(arquivo, r, QStringLiteral("liquidation in LQD"),
                    d.liquidacoes.contains(ChaveEmpenhoPagamento(r) + r.mid(pos, 14)));
    };

    for (const QString &r : Registros(nome("EMP")))
        unidade("EMP", r, OrgaoDotacao(r), UnidadeDotacao(r));
    // An annulment writes its own line's expense element (zeros when its row has none, as one of the
    // demo's annulments of 2019 and 2018) and, in its work record "12", its own commitment number: that
    // record is checked against its annulment's record "10".
    for (const char *arq : {"ANL", "EOC"}) {
        QString anulacao;
        for (const QString &r : Registros(nome(arq))) {
            unidade(arq, r, OrgaoDotacao(r), UnidadeDotacao(r));
            if (r.startsWith(u"10"))
                anulacao = r;
            const QString k = ChaveEmpenho(r);
            if (QLatin1String(arq) == u"ANL" && r.startsWith(u"12"))
                confere(arq, r, QStringLiteral("allocation of its annulment"), k.left(25) == anulacao.mid(2, 25));
            else if (QLatin1String(arq) == u"ANL" && k.mid(17, 8) == u"00000000")
                confere(arq, r, QStringLiteral("commitment in EMP"), d.semElemento.contains(SemElemento(k)));
            else {
                confere(arq, r, QStringLiteral("commitment in EMP"), d.empenhos.contains(k));
                // the annulled commitment's date
                if (QLatin1String(arq) == u"ANL" && r.startsWith(u"10") && d.empenhos.contains(k))
                    confere(arq, r, QStringLiteral("commitment date"), d.empenhos.values(k).contains(r.mid(44, 8)));
            }
        }
    }
    QChar tipo;
    for (const QString &r : Registros(nome("LQD"))) {
        if (r.startsWith(u"10"))
            tipo = r.at(76);
        unidade("LQD", r, OrgaoDotacao(r), UnidadeDotacao(r));
        empenho("LQD", r, tipo, 54);
    }
    for (const QString &r : Registros(nome("ALQ"))) {
        if (r.startsWith(u"10"))
            tipo = r.at(90);
        unidade("ALQ", r, OrgaoDotacao(r), UnidadeDotacao(r));
        empenho("ALQ", r, tipo, 54);
        liquidacao("ALQ", r, 62);
        // a fiscal document of the annulled liquidation, when that is of this exercise
        if (ex.documentosCopiados && (r.startsWith(u"12") || r.startsWith(u"13")) && r.mid(72, 4).toInt() == ex.ano)
            confere("ALQ", r, QStringLiteral("document of the liquidation in LQD"),
                    d.documentos.contains(ChaveEmpenhoPagamento(r) + r.mid(62, 14) + r.mid(90, 28)));
    }
    // an extra-budgetary order or annulment has no allocation nor commitment (zeros); an extra-budgetary
    // order (type "9") is the payment EXT writes under the order's sequence
    QSet<QString> pagamentosExtras; // organ and entry number of EXT's payments
    for (const QString &e : d.extras)
        if (e.at(4) == u'1')
            pagamentosExtras.insert(e.left(2) + e.mid(13));
    for (const QString &r : Registros(nome("OPS"))) {
        if (r.startsWith(u"10") && r.at(60) == u'9')
            confere("OPS", r, QStringLiteral("extra-budgetary payment in EXT"),
                    pagamentosExtras.contains(OrgaoDotacao(r) + r.mid(416, 6)));
        if (r.mid(48, 6).toInt() != 0) {
            unidade("OPS", r, OrgaoDotacao(r), UnidadeDotacao(r));
            empenho("OPS", r, QChar(), r.startsWith(u"10") ? 61 : -1);
        }
        if (r.startsWith(u"11"))
            liquidacao("OPS", r, 60);
        if (r.startsWith(u"12") || r.startsWith(u"13"))
            conta("OPS", r, OrgaoDotacao(r), 60);
    }
    for (const QString &r : Registros(nome("AOP"))) {
        const bool semElemento = ex.retencaoAnuladaSemElemento && r.startsWith(u"14");
        if (r.mid(48, 6).toInt() != 0) {
            unidade("AOP", r, OrgaoDotacao(r), UnidadeDotacao(r));
            const QString k = ChaveEmpenhoPagamento(r);
            if (semElemento)
                confere("AOP", r, QStringLiteral("commitment in EMP or RSP"),
                        d.semElemento.contains(SemElemento(k)));
            else
                empenho("AOP", r, QChar(), r.startsWith(u"10") ? 72 : -1);
        }
        if (r.startsWith(u"10")) {
            const QString op = ChaveEmpenhoPagamento(r) + r.mid(54, 6);
            confere("AOP", r, QStringLiteral("order in OPS"), d.ordens.contains(op));
            if (d.ordens.contains(op))
                confere("AOP", r, QStringLiteral("payment date of the order"), d.ordens.value(op) == r.mid(80, 8));
        }
        if (r.startsWith(u"11"))
            liquidacao("AOP", r, 71);
        if (r.startsWith(u"12") || r.startsWith(u"13"))
            conta("AOP", r, OrgaoDotacao(r), 71);
    }
    for (const QString &r : Registros(nome("EXT"))) {
        unidade("EXT", r, r.mid(2, 2), r.mid(4, 2));
        if (r.startsWith(u"11") || r.startsWith(u"12"))
            conta("EXT", r, r.mid(2, 2), 21);
    }
    // An annulled payment is numbered by the order its installment's chain leads to, else by its own
    // order: the demo enters its annulment of an extra-budgetary payment as an order of its own, with no
    // installment chain, so its number is not the payment's; that entry is compared by its account alone.
    QSet<QString> contasExtras;
    for (const QString &e : d.extras)
        contasExtras.insert(e.left(13));
    for (const QString &r : Registros(nome("AEX"))) {
        unidade("AEX", r, r.mid(2, 2), r.mid(4, 2));
        if (r.at(6) == u'1')
            confere("AEX", r, QStringLiteral("extra-budgetary account in EXT"), contasExtras.contains(r.mid(2, 13)));
        else
            confere("AEX", r, QStringLiteral("entry in EXT"), d.extras.contains(r.mid(2, 19)));
        if (r.startsWith(u"11") || r.startsWith(u"12"))
            conta("AEX", r, r.mid(2, 2), 29);
    }
    for (const QString &r : Registros(nome("CTB")))
        if (r.startsWith(u"10") || r.startsWith(u"11"))
            unidade("CTB", r, r.mid(2, 2), r.mid(4, 2));
    // a transfer between bank accounts: its account (organ to type) and, in record "11", the account it
    // went to, under the same organ
    for (const char *arq : {"TRB", "TFR"})
        for (const QString &r : Registros(nome(arq))) {
            unidade(arq, r, r.mid(2, 2), r.mid(4, 2));
            confere(arq, r, QStringLiteral("bank account in CTB"), contas.contains(r.mid(2, 26)));
            if (QLatin1String(arq) == u"TRB" && r.startsWith(u"11"))
                conta(arq, r, r.mid(2, 2), 34);
        }
    // the revenue of a unit and the bank account it came into: a revenue record names the account by its
    // bank columns alone (its organ and unit are the revenue's)
    for (const char *arq : {"REC", "ARE"})
        for (const QString &r : Registros(nome(arq))) {
            unidade(arq, r, r.mid(2, 2), r.mid(4, 2));
            if ((r.startsWith(u"11") || r.startsWith(u"12")) && !foraDoCtb.contains(r.mid(15, 22)))
                confere(arq, r, QStringLiteral("bank of an account in CTB"), bancos.contains(r.mid(15, 22)));
        }
    for (const QString &r : Registros(nome("AOC")))
        if (r.startsWith(u"10") || r.startsWith(u"11") || r.startsWith(u"12"))
            unidade("AOC", r, r.mid(6, 2), r.mid(8, 2));
    for (const QString &r : Registros(nome("COB")))
        unidade("COB", r, r.mid(2, 2), r.mid(4, 2));
    // a carried-over commitment's unit is the one of its own exercise, which this exercise's UOC need
    // not list; its organ is this exercise's
    for (const QString &r : Registros(nome("RSP")))
        confere("RSP", r, QStringLiteral("organ in ORGAO"), orgaos.contains(r.mid(2, 2)));
    return c;
}

TEST(ChavesEntreArquivos, EveryKeyOfAMonthIsOneItsDefiningFileWroteThatMonthOrBefore) {
    // every kind of reference the demo's months make, so that none of them checks nothing
    const QStringList referencias = {
        "EMP unit in UOC",           "ANL commitment in EMP",     "ANL allocation of its annulment",
        "EOC commitment in EMP",     "ANL commitment date",       "LQD commitment date",
        "ALQ commitment date",       "OPS commitment date",       "AOP commitment date",
        "LQD commitment in EMP",     "LQD commitment in RSP",
        "ALQ commitment in EMP",     "ALQ liquidation in LQD",    "ALQ document of the liquidation in LQD",    "OPS commitment in EMP or RSP",
        "OPS liquidation in LQD",    "OPS extra-budgetary payment in EXT",    "OPS bank account in CTB",   "AOP order in OPS",
        "AOP payment date of the order", "AOP liquidation in LQD", "AOP commitment in EMP or RSP",
        "EXT bank account in CTB",   "EXT unit in UOC",           "AEX entry in EXT",
        "AEX extra-budgetary account in EXT", "CTB unit in UOC",  "RSP organ in ORGAO",
        "TRB bank account in CTB",   "TFR bank account in CTB",   "REC bank of an account in CTB",
        "ARE bank of an account in CTB", "AOC unit in UOC",       "COB unit in UOC"};
    for (const TExercicio &ex : kExercicios) {
        SCOPED_TRACE(ex.ano);
        TDemoExercicio demo(ex.ano, [ano = ex.ano](const TContextoGeracao &ctx) { return NovoGerador(ano, ctx); });
        const int principal = demo.Principal();
        TDefinidos d;
        QMap<QString, int> achados;
        for (int m = 1; m <= 12; ++m) {
            const QString mm = QString::number(m).rightJustified(2, u'0');
            SCOPED_TRACE(mm.toStdString());
            const TDemoExercicio::TResultado r = demo.Gera(
                "MENSAL", principal, kMeses[m - 1],
                Conferido(m) ? std::nullopt : std::optional<QStringList>(kDefinidores));
            ASSERT_TRUE(r.concluiu) << r.caixas.join(" | ").toStdString();
            Acumula(d, r.pasta, mm, QString::number(ex.ano).right(2));
            if (Conferido(m)) {
                const TConferencia c = Confere(
                    ex, d, ex.ctbSoContasAbertas ? ContasForaDoCtb(demo.Conexao()) : QSet<QString>(), r.pasta, mm);
                EXPECT_TRUE(c.erros.isEmpty()) << c.erros.size() << " keys:\n" << c.erros.join(u'\n').toStdString();
                for (auto it = c.achados.cbegin(); it != c.achados.cend(); ++it)
                    achados[it.key()] += it.value();
            }
        }
        for (const QString &k : referencias) {
            if (!(ex.ctbSoContasAbertas && k == u"OPS bank account in CTB") &&
                !(!ex.documentosCopiados && k == u"ALQ document of the liquidation in LQD")) {
                EXPECT_GT(achados.value(k), 0) << k.toStdString();
            }
        }
    }
}

} // namespace chaves_arquivos
