// Monthly file AOC: the month's budget alterations by budget line, element and source, the laws that
// authorised them and the decrees that opened the credits, each act with its empty companion file.
#include "generation/writers/MensalComum.h"

#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using TChave6 = std::tuple<QString, QString, QString, QString, QString, QString>;

// A line is known by its number within its entity column (DB).
using TFicha = std::pair<int, int>; // DB, FICHA

struct TLinha {
    TChave6 chave; // program, entity code, unit code, function, subfunction, project or activity
    QString elemento, fonGrupo, fonCodigo, vinGrupo, credito;
    QString modalidade; // category, group and modality
    QString creditoGravado; // the credit kind as stored (trimmed), letter case included
    Currency dotac;
    TFicha ficha;
    bool orcamentaria = true; // EXTRA 'N'
    bool nGravado = true;     // EXTRA 'N' as stored
    bool semCredito = false;  // CREDITO null
    // the same element (or, `peloGrupo`, the same category, group and modality) of the same action
    bool MesmoElemento(const TLinha &o, bool peloGrupo) const {
        return chave == o.chave && (peloGrupo ? modalidade == o.modalidade : elemento == o.elemento);
    }
    bool MesmaFonte(const TLinha &o, bool peloGrupo = false) const {
        return MesmoElemento(o, peloGrupo) && fonGrupo == o.fonGrupo && fonCodigo == o.fonCodigo;
    }
    bool DotacaoOuOrdinario() const { return !dotac.IsZero() || credito.isEmpty() || credito == u"OR"; }
    // ... a line without a credit kind being ordinary only where `semCredito` says so
    bool DotacaoOuOrdinario(bool semCredito) const {
        return semCredito ? DotacaoOuOrdinario() : !dotac.IsZero() || credito == u"OR";
    }
    bool Especial() const { return dotac.IsZero() && credito == u"ES"; }
};

// The month of an alteration's date. One without a date is in no month: not the run's, nor before it,
// nor up to it (a number no month's comparison takes).
constexpr int kSemMes = 99;
int MesDe(const QDate &d) {
    return d.isValid() ? d.month() : kSemMes;
}

struct TAlteracao {
    int nlanc = 0, ie = 0, decreto = 0, mes = kSemMes;
    bool semDecreto = false; // made under no decree (DECRETO null)
    QDate dtlan;
    Currency valor;
    QString tipoMov, lei, decretoNum;
    QDate dtLei, dtDecreto;
    bool comDecreto = true; // its decree has a row
    int linha = -1;         // index into the budgetary lines
    TFicha ficha;           // its line, whatever it is
    bool temFicha = false;  // ... the line has a row

    // Under the same decree: a decree is its database's own, its key within the database.
    bool MesmoDecreto(const TAlteracao &o) const {
        return decreto == o.decreto && ficha.first == o.ficha.first;
    }
};

QString Texto(const TField &f) {
    return f.AsString().trimmed();
}

// The actions in the order the database groups them: by their six codes, the organ's and the unit's
// court codes (small integers) as numbers, so unit 3 comes before unit 10; a missing code first.
struct TOrdemAcao {
    static std::pair<bool, qlonglong> Numero(const QString &s) {
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok);
        return {ok, ok ? v : 0};
    }
    bool operator()(const TChave6 &a, const TChave6 &b) const {
        auto chave = [](const TChave6 &c) {
            return std::make_tuple(std::get<0>(c), Numero(std::get<1>(c)), std::get<1>(c), Numero(std::get<2>(c)),
                                   std::get<2>(c), std::get<3>(c), std::get<4>(c), std::get<5>(c));
        };
        return chave(a) < chave(b);
    }
};

TLinha LeLinha(TClientDataSet *q, bool creditoComoGravado) {
    TLinha l;
    l.chave = {Texto(q->FieldByName("PROGRAMA")),   Texto(q->FieldByName("CODORGAO")),
               Texto(q->FieldByName("CODUNIDADE")), Texto(q->FieldByName("FUNCAO")),
               Texto(q->FieldByName("SUBFUNCAO")),  Texto(q->FieldByName("PROJATIV"))};
    l.elemento = Texto(q->FieldByName("ELEMENTO"));
    l.modalidade = Texto(q->FieldByName("MODALIDADE_"));
    l.fonGrupo = Texto(q->FieldByName("FONGRUPO"));
    l.fonCodigo = Texto(q->FieldByName("FONCODIGO"));
    l.vinGrupo = Texto(q->FieldByName("VINGRUPO"));
    l.creditoGravado = Texto(q->FieldByName("CREDITO"));
    l.credito = creditoComoGravado ? l.creditoGravado : l.creditoGravado.toUpper();
    l.semCredito = q->FieldByName("CREDITO").IsNull();
    l.dotac = q->FieldByName("DOTAC").AsCurrency();
    l.ficha = {q->FieldByName("DB").AsInteger(), q->FieldByName("FICHA").AsInteger()};
    return l;
}

QString Valor(const Currency &c) {
    return CurrToStr(c);
}


} // namespace

QString TipoAlteracaoOrcamentaria(const Currency &dotac, const QString &credito, const Currency &valor,
                                  int ie, const QString &tipoMov, bool alteradaAntes) {
    return TipoAlteracaoOrcamentaria(dotac, credito, valor, ie, tipoMov, alteradaAntes, TOpcoesAOC());
}

QString TipoAlteracaoOrcamentaria(const Currency &dotac, const QString &credito, const Currency &valor,
                                  int ie, const QString &tipoMov, bool alteradaAntes,
                                  const TOpcoesAOC &opcoes, bool creditoNulo) {
    const QString cred = opcoes.CreditoComoGravado ? credito.trimmed() : credito.trimmed().toUpper();
    const bool semCredito = cred.isEmpty() && (creditoNulo || opcoes.TipoBrancoSemCredito);
    const bool dotacaoOuOrdinario =
        !dotac.IsZero() || (opcoes.TipoSemCreditoOrdinario && semCredito) || cred == u"OR";
    const bool especial = dotac.IsZero() && cred == u"ES";
    const bool positivo = valor > Currency(), negativo = valor < Currency();
    const QString mov = tipoMov.trimmed().toUpper();
    static const QHash<int, QString> kCredito{{3, "1"}, {2, "2"}, {1, "3"}, {4, "4"}};
    static const QHash<int, QString> kEspecialNovo{{3, "5"}, {2, "6"}, {1, "7"}, {4, "8"}};
    if (dotacaoOuOrdinario && positivo && kCredito.contains(ie))
        return kCredito.value(ie);
    if (especial && positivo && kCredito.contains(ie))
        return alteradaAntes ? kCredito.value(ie) : kEspecialNovo.value(ie);
    if (kCredito.contains(ie) && negativo)
        return QStringLiteral("9");
    if (dotac.IsZero() && cred == u"EX")
        return QStringLiteral("11");
    if (opcoes.TiposTransposicao1314) {
        if (ie == 8 || ie == 9)
            return positivo ? QStringLiteral("13") : negativo ? QStringLiteral("14") : QString();
        return QString();
    }
    if (ie == 9) {
        if (opcoes.TransposicaoPeloMovimento && mov == u"T")
            return positivo ? QStringLiteral("15") : negativo ? QStringLiteral("09") : QString();
        return positivo ? (opcoes.RemanejamentoR && mov == u"R" ? QStringLiteral("15") : QStringLiteral("13"))
               : negativo ? QStringLiteral("14")
                          : QString();
    }
    if (ie == 7 || ie == 8)
        return negativo ? QStringLiteral("17") : positivo ? QStringLiteral("18") : QString();
    return QString();
}

namespace {

class TGeradorAOC {
public:
    TGeradorAOC(TDmArqsBase &g, const QString &mes, const TOpcoesAOC &opcoes)
        : g(g), m_mes(mes), m_mm(mes.toInt()), m_opcoes(opcoes) {}

    void Executa() {
        Carrega();
        EscreveAlteracoes();
        EscreveLeis();
    }

private:
    TDmArqsBase &g;
    QString m_mes;
    int m_mm;
    TOpcoesAOC m_opcoes;
    QList<TLinha> m_linhas;
    QList<TAlteracao> m_alts; // of the budgetary lines, ordered by date and number
    // the other lines and their alterations, for the balances of "11" and "12" and the new-source checks
    QList<TLinha> m_outrasLinhas;
    QList<TAlteracao> m_altsOutras;
    // the alterations the laws and decrees are told by (with their decree), in the same order
    QList<TAlteracao> m_altsDosAtos;
    QHash<TFicha, TLinha> m_fichas; // every line by its number
    QSet<int> m_mesesRemanejamento;  // the months of an entry of a reallocation kind, whatever it is on
    QSet<QString> m_leisOrcamento;
    Currency m_totalOrcamento;
    struct TLeiAutorizada {
        QString lei;
        QDate dtLei;
        Currency perc;
        bool remanejamento = false; // marked LEI_REMANEJAMENTO 'S'
    };
    QList<TLeiAutorizada> m_autorcam;
    struct TLeiPpa {
        QString lei, decreto;
        QDate dtLei;
        int db = 0; // its decree is its database's
    };
    QList<TLeiPpa> m_ppa;
    int m_numeroNoDia = 0;
    QDate m_ultimaData;

    const TLinha &Linha(const TAlteracao &a) const { return m_linhas[a.linha]; }
    // The line of an alteration of the laws and decrees (none: a line of no dotation and credit kind
    // that is not budgetary).
    TLinha LinhaDoAto(const TAlteracao &a) const {
        TLinha nenhuma;
        nenhuma.orcamentaria = false;
        return a.temFicha ? m_fichas.value(a.ficha, nenhuma) : nenhuma;
    }
    // ... as the credit laws read it (`LeisDeCreditoComoGravadas`: its credit kind as stored)
    TLinha LinhaDaLei(const TAlteracao &a) const {
        TLinha l = LinhaDoAto(a);
        if (m_opcoes.LeisDeCreditoComoGravadas)
            l.credito = l.creditoGravado;
        return l;
    }
    // ... on a line of dotation or of ordinary credit (`SemCreditoSoNoTipo`: a credit kind given)
    bool Ordinaria(const TAlteracao &a) const {
        return a.temFicha && LinhaDaLei(a).DotacaoOuOrdinario(!m_opcoes.SemCreditoSoNoTipo);
    }
    bool Especial(const TAlteracao &a) const { return a.temFicha && LinhaDaLei(a).Especial(); }

    void Carrega() {
        const QString colunasLinha =
            QStringLiteral(
                "D.DB, D.FICHA, D.PROGRAMA, E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, D.FUNCAO, D.SUBFUNCAO, "
                "D.PROJATIV, D.CATEGORIA || D.GRUPO || D.MODALIDADE || %1 AS ELEMENTO, D.FONGRUPO, "
                "D.FONCODIGO, D.VINGRUPO, D.DOTAC, D.CREDITO, D.CATEGORIA || D.GRUPO || D.MODALIDADE AS "
                "MODALIDADE_, CASE WHEN D.EXTRA = 'N' THEN 1 ELSE 0 END AS EXTRA_N ")
                .arg(m_opcoes.ElementoZerado ? QStringLiteral("'00'") : QStringLiteral("D.ELEMENTO"));
        // the line's budgetary flag as stored, or in any letter case
        const QString orcamentaria =
            m_opcoes.ExtraComoGravado ? QStringLiteral("D.EXTRA = 'N'") : QStringLiteral("UPPER(D.EXTRA) = 'N'");
        const QString juncaoLinha = QStringLiteral("JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
                                                   "JOIN TABUNIDADE U ON U.CODLO = D.CODLO ");
        // Every alteration of the exercise (earlier months give the balances before the month): with
        // `AlteracoesDeCadaRegistro`, whatever its decree and line, each record taking its own ones.
        const bool todas = m_opcoes.AlteracoesDeCadaRegistro;
        g.AbreConsulta(
            QStringLiteral(
                "SELECT A.NLANC, A.DTLAN, A.VALOR, A.IE, A.DECRETO, A.DB, A.FICHA, K.DECRETO AS KDECRETO, "
                "K.TIPOMOV, K.LEI, K.DTLEI, K.DECRETONUM, K.DTLAN AS DTDECRETO FROM DESALD A ") +
            (todas ? QStringLiteral("LEFT JOIN CADDECRETO K ON K.DECRETO = A.DECRETO AND K.DB = A.DB ")
                   : QStringLiteral("JOIN CADDECRETO K ON K.DECRETO = A.DECRETO AND K.DB = A.DB "
                                    "JOIN DESDIS D ON D.FICHA = A.FICHA AND D.DB = A.DB ") +
                         juncaoLinha + QStringLiteral("WHERE ") + orcamentaria) +
            QStringLiteral(" ORDER BY A.DTLAN, A.NLANC"));
        TFDQuery *d = g.CdsSql2;
        AbreDetalhe(d, QStringLiteral("SELECT ") + colunasLinha + QStringLiteral("FROM DESDIS D ") +
                           juncaoLinha + QStringLiteral("WHERE ") + orcamentaria + QStringLiteral(" ORDER BY D.FICHA"));
        QHash<TFicha, int> porFicha;
        for (d->First(); !d->Eof(); d->Next()) {
            porFicha.insert({d->FieldByName("DB").AsInteger(), d->FieldByName("FICHA").AsInteger()},
                            int(m_linhas.size()));
            m_linhas << LeLinha(d, m_opcoes.CreditoComoGravado);
            m_linhas.last().nGravado = d->FieldByName("EXTRA_N").AsInteger() == 1;
        }
        // every line, for the laws and decrees (their flags as stored with `AtosComoGravados`)
        const bool atosComoGravados = m_opcoes.AtosComoGravados || m_opcoes.CreditoComoGravado;
        g.Conexao()->ForEachRow(
            QStringLiteral("SELECT D.DB, D.FICHA, D.DOTAC, D.CREDITO, CASE WHEN ") +
                (atosComoGravados || m_opcoes.AlteracoesDeExtraComoGravado ? QStringLiteral("D.EXTRA = 'N'")
                                                                         : orcamentaria) +
                QStringLiteral(" THEN 1 ELSE 0 END FROM DESDIS D"),
            {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                TLinha l;
                l.ficha = {r[0].toInt(), r[1].toInt()};
                l.dotac = MoedaDoBanco(r[2]);
                l.creditoGravado = r[3].toString().trimmed();
                l.credito = atosComoGravados ? l.creditoGravado : l.creditoGravado.toUpper();
                l.orcamentaria = r[4].toInt() == 1;
                m_fichas.insert(l.ficha, l);
            });
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            TAlteracao a;
            a.nlanc = q->FieldByName("NLANC").AsInteger();
            a.dtlan = q->FieldByName("DTLAN").AsDate();
            a.mes = MesDe(a.dtlan);
            a.valor = q->FieldByName("VALOR").AsCurrency();
            a.ie = q->FieldByName("IE").AsInteger();
            a.decreto = q->FieldByName("DECRETO").AsInteger();
            a.semDecreto = q->FieldByName("DECRETO").IsNull();
            a.tipoMov = Texto(q->FieldByName("TIPOMOV")).toUpper();
            a.lei = Texto(q->FieldByName("LEI"));
            a.dtLei = q->FieldByName("DTLEI").AsDate();
            a.decretoNum = Texto(q->FieldByName("DECRETONUM"));
            a.dtDecreto = q->FieldByName("DTDECRETO").AsDate();
            a.comDecreto = !q->FieldByName("KDECRETO").IsNull();
            a.ficha = {q->FieldByName("DB").AsInteger(), q->FieldByName("FICHA").AsInteger()};
            a.temFicha = !q->FieldByName("FICHA").IsNull() && m_fichas.contains(a.ficha);
            a.linha = a.temFicha ? porFicha.value(a.ficha, -1) : -1;
            if (m_opcoes.IERemanejamento.contains(a.ie))
                m_mesesRemanejamento.insert(a.mes);
            if (a.linha >= 0)
                m_alts << a;
            if (a.comDecreto && (a.temFicha || !m_opcoes.AtosSoDeLinhasRegistradas))
                m_altsDosAtos << a;
        }
        if (!todas)
            m_altsDosAtos = m_alts;
        // the lines that are not budgetary, with their alterations (whose decree has a row, unless
        // every alteration counts), for the balances and the new sources
        AbreDetalhe(d, QStringLiteral("SELECT ") + colunasLinha + QStringLiteral("FROM DESDIS D ") +
                           juncaoLinha + QStringLiteral("WHERE CASE WHEN ") + orcamentaria +
                           QStringLiteral(" THEN 1 ELSE 0 END = 0 ORDER BY D.FICHA"));
        QHash<TFicha, int> outras;
        for (d->First(); !d->Eof(); d->Next()) {
            outras.insert({d->FieldByName("DB").AsInteger(), d->FieldByName("FICHA").AsInteger()},
                          int(m_outrasLinhas.size()));
            m_outrasLinhas << LeLinha(d, m_opcoes.CreditoComoGravado);
        }
        if (!outras.isEmpty())
            g.Conexao()->ForEachRow(
                QStringLiteral("SELECT A.NLANC, A.DTLAN, A.VALOR, A.DB, A.FICHA, A.DECRETO FROM DESALD A ") +
                    (todas ? QString()
                           : QStringLiteral("JOIN CADDECRETO K ON K.DECRETO = A.DECRETO AND K.DB = A.DB ")) +
                    QStringLiteral("ORDER BY A.DTLAN, A.NLANC"),
                {}, [](const QList<TDbColumn> &) {},
                [&](QVector<QVariant> &r) {
                    const TFicha ficha{r[3].toInt(), r[4].toInt()};
                    const auto it = outras.constFind(ficha);
                    if (it == outras.cend())
                        return;
                    TAlteracao a;
                    a.nlanc = r[0].toInt();
                    a.dtlan = r[1].toDate();
                    a.mes = MesDe(a.dtlan);
                    a.valor = MoedaDoBanco(r[2]);
                    a.ficha = ficha;
                    a.temFicha = true;
                    a.decreto = r[5].toInt();
                    a.semDecreto = r[5].isNull();
                    a.linha = *it;
                    m_altsOutras << a;
                });
        d->Close();

        g.Conexao()->ForEachRow(
            QStringLiteral("SELECT LEI FROM PARAMORC"), {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) { m_leisOrcamento.insert(r[0].toString().trimmed()); });
        const QVariant total = g.Conexao()->ExecSQLScalar(QStringLiteral("SELECT SUM(DOTAC) FROM DESORC"));
        m_totalOrcamento = MoedaDoBanco(total);
        g.Conexao()->ForEachRow(
            // a law and date authorised twice in the order of its shares, as their distinct values come
            QStringLiteral("SELECT LEI, DTLEI, AUTPERC, %1 FROM AUTORCAM ORDER BY LEI, DTLEI, AUTPERC")
                .arg(m_opcoes.MarcaDeRemanejamentoComoGravada
                         ? QStringLiteral("COALESCE(LEI_REMANEJAMENTO, '')")
                         : QStringLiteral("UPPER(COALESCE(LEI_REMANEJAMENTO, ''))")),
            {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                m_autorcam << TLeiAutorizada{r[0].toString().trimmed(), r[1].toDate(), MoedaDoBanco(r[2]),
                                             r[3].toString().trimmed() == u"S"};
            });
        // the plan laws as distinct laws and dates: by number (a text), then by date
        g.Conexao()->ForEachRow(
            QStringLiteral("SELECT LEI, DTLEI, DECRETO, DB FROM PPA_CADASTRO WHERE EXERCDECRETO = :ANO "
                           "ORDER BY LEI, DTLEI"),
            {{QStringLiteral("ANO"), g.Exerc}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                m_ppa << TLeiPpa{r[0].toString().trimmed(), r[2].toString().trimmed(), r[1].toDate(),
                                 r[3].toInt()};
            });
    }

    bool AlteracaoEmMesAnterior(const TAlteracao &a) const {
        for (const TAlteracao &x : m_alts)
            if (x.linha == a.linha && x.mes < m_mm)
                return true;
        return false;
    }

    QString TipoAlteracao(const TAlteracao &a) const {
        const TLinha &l = Linha(a);
        return TipoAlteracaoOrcamentaria(l.dotac, l.credito, a.valor, a.ie, a.tipoMov,
                                         l.Especial() && AlteracaoEmMesAnterior(a), m_opcoes, l.semCredito);
    }

    // An alteration that brings a new source into a line of zero dotation (and of a credit kind given,
    // neither special nor extraordinary).
    bool IncluiFonte(const TAlteracao &a) const {
        const TLinha &l = Linha(a);
        const bool qualquer = m_opcoes.NovaFonteDeQualquerAlteracao;
        const bool peloGrupo = m_opcoes.SaldosPelaModalidade;
        if (!l.dotac.IsZero() ||
            !(qualquer || a.ie < 8 || (m_opcoes.RemanejamentoR && a.ie == 9 && a.tipoMov == u"R")) ||
            l.semCredito)
            return false;
        const QString credito = m_opcoes.NovaFonteComCreditoComoGravado ? l.creditoGravado : l.credito;
        if (credito == u"ES" || credito == u"EX")
            return false;
        // every line of the action and element, budgetary or not
        bool outraFonte = false;
        for (const QList<TLinha> *linhas : {&m_linhas, &m_outrasLinhas}) {
            for (const TLinha &o : *linhas) {
                if (o.MesmaFonte(l, peloGrupo) && !o.dotac.IsZero())
                    return false;
                if (o.MesmoElemento(l, peloGrupo) && !o.MesmaFonte(l, peloGrupo))
                    outraFonte = true;
            }
        }
        // (an alteration made under no decree is under no other decree, one without a date is on no day
        // before: neither holds a source back; nor is any alteration under another decree than one made
        // under none, so nothing holds such an alteration's source back)
        auto anterior = [&](const TAlteracao &x, const TLinha &lx) {
            return !x.semDecreto && !a.semDecreto && !x.MesmoDecreto(a) && x.dtlan.isValid() &&
                   x.dtlan <= a.dtlan && lx.dotac.IsZero() && lx.MesmaFonte(l, peloGrupo);
        };
        for (const TAlteracao &x : m_alts)
            if (anterior(x, Linha(x)))
                return false;
        for (const TAlteracao &x : m_altsOutras)
            if (anterior(x, m_outrasLinhas[x.linha]))
                return false;
        return qualquer || outraFonte;
    }

    // Dotation of the lines that `filtro` accepts plus their alterations that `conta` accepts; `outras`:
    // the lines that are not budgetary too.
    template <class FL, class FA> Currency Saldo(FL filtroLinha, FA conta, bool outras = false) const {
        Currency s;
        for (const TLinha &l : m_linhas)
            if (filtroLinha(l))
                s += l.dotac;
        for (const TAlteracao &x : m_alts)
            if (filtroLinha(Linha(x)) && conta(x))
                s += x.valor;
        if (outras) {
            for (const TLinha &l : m_outrasLinhas)
                if (filtroLinha(l))
                    s += l.dotac;
            for (const TAlteracao &x : m_altsOutras)
                if (filtroLinha(m_outrasLinhas[x.linha]) && conta(x))
                    s += x.valor;
        }
        return s;
    }

    QStringList Chave(const TLinha &l) {
        const auto &[programa, orgao, unidade, funcao, subfuncao, projativ] = l.chave;
        return {g.FormataCampo("N", programa, 4, "CodPrograma"),
                g.FormataCampo("N", orgao, 2, "CodOrgao"),
                g.FormataCampo("N", unidade, 2, "CodUnidade"),
                g.FormataCampo("N", funcao, 2, "CodFuncao"),
                g.FormataCampo("N", subfuncao, 3, "CodSubFuncao"),
                g.FormataCampo("N", projativ, 4, "NroProjativ")};
    }

    QString Seq() { return g.FormataCampo("N", QString::number(g.Seq), 6, "sequencial"); }

    // (braced lists keep the fields in the record's order, so an overflow report names its place)
    QString Inicio(const QString &tipoRegistro, const TLinha &l, const TAlteracao &a, const QString &tipo) {
        return Junta({g.FormataCampo("N", tipoRegistro, 2), Chave(l).join(QString()),
                      g.FormataCampo("N", l.elemento, 6, "ElementoDespesa"),
                      g.FormataCampo("DSBARRA", DateToStr(a.dtlan), 8, "DtAlteracao"),
                      g.FormataCampo("N", QString::number(m_numeroNoDia), 3, "NroAlteracao"),
                      g.FormataCampo("N", tipo, 2, "TipoAlteracao")});
    }

    void Grava11(const TLinha &l, const TAlteracao &a, const QString &tipo, const Currency &valor,
                 const Currency &ant, const Currency &atual) {
        TRegistroFixo(g)
            .Anexa(Inicio("11", l, a, tipo))
            .Anexa("V", Valor(valor), 13, "VlrAlteracao")
            .Anexa("V", Valor(ant), 13, "VLSALDOANT")
            .Anexa("V", Valor(atual), 13, "VLSALDOATUAL")
            .Anexa("S", QString(), 3)
            .Anexa(Seq())
            .Grava();
    }

    void Grava12(const TLinha &l, const TAlteracao &a, const QString &tipo, const Currency &valor,
                 const Currency &ant, const Currency &atual) {
        TRegistroFixo(g)
            .Anexa(Inicio("12", l, a, tipo))
            .Anexa("N", m_opcoes.FonteComoGravada ? l.fonGrupo + l.fonCodigo : CodigoFonte(l.fonGrupo, l.fonCodigo),
                   3, "fonte")
            .Anexa("V", Valor(valor), 13, "VlrAlteracao")
            .Anexa("V", Valor(ant), 13, "VLSALDOANT")
            .Anexa("V", Valor(atual), 13, "VLSALDOATUAL")
            .Anexa(Seq())
            .Grava();
    }

    void EscreveAlteracoes() {
        // an alteration with records of its own (`AlteracoesDeExtraComoGravado`: on a line flagged 'N' as
        // stored)
        auto listada = [&](const TAlteracao &a) {
            return !m_opcoes.AlteracoesDeExtraComoGravado || Linha(a).nGravado;
        };
        std::set<TChave6, TOrdemAcao> grupos;
        for (const TAlteracao &a : m_alts)
            if (a.mes == m_mm && listada(a))
                grupos.insert(Linha(a).chave);
        for (const TChave6 &chave : grupos) {
            auto doGrupo = [&](const TLinha &l) { return l.chave == chave; };
            const Currency ant = Saldo(doGrupo, [&](const TAlteracao &x) { return x.mes < m_mm; });
            const Currency atual = Saldo(doGrupo, [&](const TAlteracao &x) { return x.mes <= m_mm; });
            TLinha cab;
            cab.chave = chave;
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(Chave(cab).join(QString()))
                .Anexa("V", Valor(ant), 13, "VlSaldoAnt")
                .Anexa("V", Valor(atual), 13, "VlSaldoAtual")
                .Anexa("S", QString(), 35)
                .Anexa(Seq())
                .Grava();
            for (const TAlteracao &a : m_alts) {
                // (an alteration whose decree has no row counts in the balances alone, unless
                // `RegistrosSemDecreto`)
                if (a.mes != m_mm || Linha(a).chave != chave || (!a.comDecreto && !m_opcoes.RegistrosSemDecreto) ||
                    !listada(a))
                    continue;
                if (a.dtlan != m_ultimaData) {
                    m_ultimaData = a.dtlan;
                    m_numeroNoDia = 1;
                } else {
                    ++m_numeroNoDia;
                }
                const TLinha &l = Linha(a);
                if (IncluiFonte(a)) {
                    Grava11(l, a, QStringLiteral("16"), Currency(), Currency(), Currency());
                    Grava12(l, a, QStringLiteral("16"), Currency(), Currency(), Currency());
                }
                const QString tipo = TipoAlteracao(a);
                const Currency valor = a.valor < Currency() ? -a.valor : a.valor;
                auto doElemento = [&](const TLinha &o) {
                    return o.MesmoElemento(l, m_opcoes.SaldosPelaModalidade);
                };
                auto daFonte = [&](const TLinha &o) {
                    return doElemento(o) && o.fonGrupo == l.fonGrupo && o.fonCodigo == l.fonCodigo &&
                           o.vinGrupo == l.vinGrupo;
                };
                // the entries numbered before this one, of its month or of any
                auto doMes = [&](const TAlteracao &x) {
                    return m_opcoes.SaldosDeTodosOsMeses || x.mes == m_mm;
                };
                auto antes = [&](const TAlteracao &x) { return doMes(x) && x.nlanc < a.nlanc; };
                auto ate = [&](const TAlteracao &x) { return doMes(x) && x.nlanc <= a.nlanc; };
                // the balances take every line of the action and element (and source), budgetary or not
                Grava11(l, a, tipo, valor, Saldo(doElemento, antes, true), Saldo(doElemento, ate, true));
                Grava12(l, a, tipo, valor, Saldo(daFonte, antes, true), Saldo(daFonte, ate, true));
            }
        }
    }

    // ---- laws and decrees
    static bool Credito(const TAlteracao &a) { return a.ie >= 1 && a.ie <= 4; }

    // The budget's share authorised by a law: its percentage of the whole budget, rounded once to cents
    // (the budget times the percentage is exact in four decimals; a hundredth of its whole part is the
    // share in cents), never through a quotient first rounded to four decimals.
    Currency ValorAutorizado(const Currency &perc) const {
        if (perc.IsZero())
            return Currency();
        return (m_totalOrcamento * perc).Round(0) / 100;
    }

    QString Ano2(const QDate &d) const { return AnoLei(d); }

    // `resto`: the fields after the date, formatted in their place. A law's number ends with the two
    // last digits of its date's year (none without a date); a decree's ("94") with the seventh and eighth
    // characters of its date field as written, which are those digits too, or "00" for a decree without
    // a date (its field is eight zeros). The companion file is named by the year's digits.
    void GravaLei(const QString &tipo, const QString &prefixoDoc, const QString &numero, const QDate &data,
                  const std::function<QString()> &resto) {
        const bool decreto = tipo == u"94";
        const QString ano2 = Ano2(data);
        const QString anoDoNumero = m_opcoes.LeiSemAno && !decreto ? QString()
                                    : decreto && !data.isValid()   ? QStringLiteral("00")
                                                                   : ano2;
        TRegistroFixo(g)
            .Anexa("N", tipo, 2)
            .Anexa("N", NumeroLeiCampo(g, numero, anoDoNumero, QStringLiteral("lei")), 6, "lei")
            .Anexa("DSBARRA", data.isValid() ? DateToStr(data) : QString(), 8, "dtlei")
            .Anexa(resto())
            .Anexa(Seq())
            .Grava();
        if (!m_opcoes.SemArquivosDoc)
            g.CriaArquivoDoc(prefixoDoc + NumeroLei(numero, ano2));
    }

    void EscreveLeis() {
        const QList<TAlteracao> &alts = m_altsDosAtos;
        const int exercicio = g.Exerc.toInt();
        auto daLei = [](const TAlteracao &a, const QString &lei) { return a.lei == lei; };

        // "90": supplementary credits, reported in the first month with such an alteration. The months
        // of each law's supplementations are gathered once.
        QHash<QString, std::pair<bool, bool>> suplementacoes; // law -> (in the month, in an earlier one)
        for (const TAlteracao &x : alts)
            if (!x.lei.isEmpty() && Credito(x) && Ordinaria(x)) {
                auto &[noMes, antes] = suplementacoes[x.lei];
                noMes = noMes || x.mes == m_mm;
                antes = antes || x.mes < m_mm;
            }
        std::set<std::tuple<QString, QDate, qint64>> leis90; // the value's key 0 unless `SuplementarPorValor`
        for (const TLeiAutorizada &aut : m_autorcam) {
            const auto it = suplementacoes.constFind(aut.lei);
            if (aut.lei.isEmpty() || m_leisOrcamento.contains(aut.lei) || it == suplementacoes.cend() ||
                !it->first || (it->second && !m_opcoes.LeisEmCadaMes && !m_opcoes.LeisDeCreditoEmCadaMes))
                continue;
            std::set<QDate> datas; // the law's dates on its decrees, in the exercise
            if (m_opcoes.SuplementarPelaAutorizacao) {
                if (!m_opcoes.AutorizacaoDoExercicio || aut.dtLei.year() == exercicio)
                    datas.insert(aut.dtLei);
            }
            else
                for (const TAlteracao &a : alts)
                    if (daLei(a, aut.lei) && a.dtLei.year() == exercicio)
                        datas.insert(a.dtLei);
            const Currency valor = ValorAutorizado(aut.perc);
            for (const QDate &d : datas)
                if (leis90.insert({aut.lei, d, m_opcoes.SuplementarPorValor ? valor.Raw() : 0}).second)
                    GravaLei("90", "SUP", aut.lei, d, [&] {
                        return Junta({g.FormataCampo("V", Valor(valor), 13, "valor"),
                                      g.FormataCampo("S", QString(), 51)});
                    });
        }

        // "91": special credits, one record per distinct law, date and sum of a decree, in that order, the
        // law as the database sorts its texts.
        struct TOrdemLei91 {
            bool operator()(const std::tuple<QString, QDate, qint64> &a,
                            const std::tuple<QString, QDate, qint64> &b) const {
                if (const int c = ComparaComoOBanco(std::get<0>(a), std::get<0>(b)))
                    return c < 0;
                return std::tie(std::get<1>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<2>(b));
            }
        };
        std::map<std::tuple<QString, QDate, qint64>, std::pair<QString, Currency>, TOrdemLei91> leis91;
        for (const TAlteracao &a : alts) {
            if (a.lei.isEmpty() || m_leisOrcamento.contains(a.lei) || !Credito(a) || a.mes != m_mm ||
                !Especial(a))
                continue;
            const bool antes = std::any_of(alts.begin(), alts.end(), [&](const TAlteracao &x) {
                return daLei(x, a.lei) && Credito(x) && Especial(x) && x.mes < m_mm;
            });
            if (antes && !m_opcoes.LeisEmCadaMes && !m_opcoes.LeisDeCreditoEmCadaMes)
                continue;
            Currency soma;
            for (const TAlteracao &x : alts)
                if (x.MesmoDecreto(a) && Especial(x) && x.valor > Currency())
                    soma += x.valor;
            leis91.emplace(std::make_tuple(a.lei, a.dtLei, soma.Raw()), std::make_pair(a.lei, soma));
        }
        for (const auto &[chave, lei] : leis91) {
            const QDate &data = std::get<1>(chave);
            GravaLei("91", "ESP", lei.first, data, [&] {
                return Junta({g.FormataCampo("V", Valor(lei.second), 13, "valor"),
                              g.FormataCampo("N", QString(), 51)});
            });
        }

        // "92": reallocations, every month that has them.
        // (the value's key is 0 unless `RemanejamentoPorValor`)
        std::set<std::tuple<QString, QDate, qint64>> leis92;
        auto remanejamento = [&](const TAlteracao &x) { return m_opcoes.IERemanejamento.contains(x.ie); };
        const bool remanejamentoNoMes =
            m_opcoes.MesDeRemanejamentoPorQualquerLancamento
                ? m_mesesRemanejamento.contains(m_mm)
                : std::any_of(alts.begin(), alts.end(),
                              [&](const TAlteracao &x) { return remanejamento(x) && x.mes == m_mm; });
        auto adicional = [&](const TLeiAutorizada &aut) {
            for (const auto &[lei, data] : m_opcoes.RemanejamentoAdicionais)
                if (aut.lei == lei && aut.dtLei == data)
                    return true;
            return false;
        };
        for (const TLeiAutorizada &aut : m_autorcam) {
            bool temNoMes;
            if (m_opcoes.RemanejamentoPelaMarca) {
                // a reallocation law, in a month of reallocations, not reported before for its own ones
                const bool antes = std::any_of(alts.begin(), alts.end(), [&](const TAlteracao &x) {
                    return daLei(x, aut.lei) && remanejamento(x) && x.mes < m_mm;
                });
                temNoMes = (aut.remanejamento || adicional(aut)) && remanejamentoNoMes &&
                           (!antes || m_opcoes.LeisEmCadaMes);
            } else {
                temNoMes = std::any_of(alts.begin(), alts.end(), [&](const TAlteracao &x) {
                    return !aut.lei.isEmpty() && daLei(x, aut.lei) && remanejamento(x) && x.mes == m_mm;
                });
            }
            const Currency valor = ValorAutorizado(aut.perc);
            if (temNoMes &&
                leis92.insert({aut.lei, aut.dtLei, m_opcoes.RemanejamentoPorValor ? valor.Raw() : 0}).second)
                GravaLei("92", "REA", aut.lei, aut.dtLei, [&] {
                    return Junta({g.FormataCampo("V", Valor(valor), 13, "valor"),
                                  g.FormataCampo("S", QString(), 51)});
                });
        }

        // "93": laws changing the multi-year plan, by the decree they came with.
        std::set<std::pair<QString, QDate>> leis93;
        for (const TLeiPpa &ppa : m_ppa) {
            if (m_opcoes.PpaSemLeiOrcamento && m_leisOrcamento.contains(ppa.lei))
                continue;
            // the plan law's decree by its key or by its number
            bool chaveValida = false;
            const int chave = ppa.decreto.toInt(&chaveValida);
            const bool temNoMes = std::any_of(alts.begin(), alts.end(), [&](const TAlteracao &x) {
                const bool doDecreto = m_opcoes.PpaPelaChaveDoDecreto
                                           ? chaveValida && x.comDecreto && x.decreto == chave
                                           : !ppa.decreto.isEmpty() && x.decretoNum == ppa.decreto;
                return doDecreto && x.ficha.first == ppa.db && x.mes == m_mm;
            });
            if (temNoMes && leis93.insert({ppa.lei, ppa.dtLei}).second)
                GravaLei("93", "PPA", ppa.lei, ppa.dtLei,
                         [&] { return g.FormataCampo("S", QString(), 64); });
        }

        // "94": the decrees that opened credits in the month.
        // (by number, then key and database)
        std::map<std::tuple<QString, int, int>, const TAlteracao *> decretos;
        for (const TAlteracao &a : alts)
            if (Credito(a) && a.mes == m_mm)
                decretos.emplace(std::make_tuple(a.decretoNum, a.decreto, a.ficha.first), &a);
        for (const auto &[chave, a] : decretos) {
            bool ordinario = false, especial = false, extraordinario = false;
            Currency soma;
            for (const TAlteracao &x : alts) {
                if (!x.MesmoDecreto(*a) || !Credito(x))
                    continue;
                if (x.valor > Currency())
                    soma += x.valor;
                // the credit kind by the decree's alterations of the month, or of any
                // (`TipoDeCreditoDoDecreto`)
                if (x.mes != m_mm && !m_opcoes.TipoDeCreditoDoDecreto)
                    continue;
                TLinha l = LinhaDoAto(x);
                if (!l.orcamentaria)
                    continue;
                if (m_opcoes.TipoDeCreditoComoGravado)
                    l.credito = l.creditoGravado;
                ordinario = ordinario || l.DotacaoOuOrdinario(!m_opcoes.SemCreditoSoNoTipo);
                especial = especial || l.Especial();
                extraordinario = extraordinario || (l.dotac.IsZero() && l.credito == u"EX");
            }
            const QString tipoCredito = ordinario        ? QStringLiteral("1")
                                        : especial       ? QStringLiteral("2")
                                        : extraordinario ? QStringLiteral("3")
                                                         : QString();
            GravaLei("94", "DEC", a->decretoNum, a->dtDecreto, [&] {
                return Junta({g.FormataCampo("V", Valor(soma), 13, "valor"),
                              g.FormataCampo("N", tipoCredito, 1, "tipo_credito"),
                              g.FormataCampo("S", QString(), 50)});
            });
        }
    }
};

} // namespace

void GeraMensalAOC(TDmArqsBase &g, const QString &mes) {
    TOpcoesAOC o;
    // the laws, the decrees and the new sources compare the lines' credit kinds as stored (only the
    // alterations' types read them in any letter case)
    o.LeisDeCreditoComoGravadas = true;
    o.TipoDeCreditoComoGravado = true;
    o.NovaFonteComCreditoComoGravado = true;
    // only the lines of "10" read the budgetary flag in any letter case
    o.AlteracoesDeExtraComoGravado = true;
    GeraMensalAOC(g, mes, o);
}

void GeraMensalAOC(TDmArqsBase &g, const QString &mes, const TOpcoesAOC &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("AOC"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        const QVariant tipo = g.Conexao()->ExecSQLScalar(
            QStringLiteral("SELECT FIRST 1 TIPO FROM TABEMPRESA WHERE EMPRESA IN (%1) ORDER BY EMPRESA")
                .arg(ents),
            p);
        // Only the city hall reports the alterations, for the budget of every entity.
        if (tipo.isNull() || tipo.toString().trimmed() != u"1") {
            g.FechaArquivo(78);
            return;
        }
        TGeradorAOC(g, mes, opcoes).Executa();
        g.FechaArquivo(78);
    });
}
