// The dispatch by state, the default breakdown and the expansion of the members' cells.
#include "chart_of_accounts/ContaCorrente.h"
#include "platform/ValueText.h"

#include <QRegularExpression>
#include <optional>

using namespace contacorrente;

QString ExprISF() {
    return QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
}

QString ExprFONRO() {
    return QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0)");
}

QString ExprCDCATEC() {
    // The default matters beyond its own two digits: in standard SQL a null SUBDESDOBRO would make
    // the whole concatenation null and lose the CDCATEC part too.
    return QStringLiteral("CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')");
}

QString contacorrente::ExpressaoComum(const QString &nome) {
    if (nome == QLatin1String("ExprISF"))
        return ExprISF();
    if (nome == QLatin1String("ExprFONRO"))
        return ExprFONRO();
    if (nome == QLatin1String("ExprCDCATEC"))
        return ExprCDCATEC();
    // The null string is the signal for an unknown name: the reader of the breakdown files tests
    // it with isNull() before accepting a reference or a new definition.
    return {};
}

bool contacorrente::NomeEspecial(const QString &nome) {
    // The reader accepts these names without looking them up in the catalogue, and
    // TFragmentador::Item gives each its own SQL. A name added here needs a branch there, or it
    // comes out as a plain CONDIA_TCE column.
    return nome == QLatin1String("ISF") || nome == QLatin1String("FONRO") ||
           nome == QLatin1String("CODTCE") || nome == QLatin1String("FONTERECURSO");
}

namespace {

// Items of a row's cell for the exercise; nothing where the cell says so or no band matches.
std::optional<QList<TItem>> ItensDaCelula(const TTabela &tabela, const TLinha &linha, int coluna,
                                          const QString &exercicio) {
    for (const TAlternativa &a : linha.Celulas[coluna]) {
        // The first alternative whose band accepts the exercise decides, even when it says there
        // is nothing; later ones are not tried. Testing a band of years converts the exercise and
        // may raise.
        if (!a.Faixa.Aceita(exercicio))
            continue;
        switch (a.Tipo) {
        case TAlternativa::TTipo::Nada:
            return std::nullopt;
        case TAlternativa::TTipo::Regra:
            // The items of column A in the same row are reused, and the fragment's form then
            // decides aliases and rules. This recursion and the one for Igual end because the
            // reader refuses a row whose columns lead back to themselves.
            return ItensDaCelula(tabela, linha, tabela.Colunas.indexOf(QStringLiteral("A")), exercicio);
        case TAlternativa::TTipo::Igual:
            return ItensDaCelula(tabela, linha, a.Igual, exercicio);
        case TAlternativa::TTipo::Itens:
            return a.Itens;
        }
    }
    return std::nullopt;
}

// The common rule and the member's own: one select or grouping item per element, in order.
class TFragmentador {
public:
    TFragmentador(const TMembro &membro, const TTabela &tabela, const TContextoContaCorrente &contexto)
        : m_membro(membro), m_tabela(tabela), m_contexto(contexto) {}

    QString Fragmento(const QList<TItem> &itens, TForma forma) const {
        QStringList partes;
        // A rule consumes as many items as it has names. With items X, Y, Z and a rule for "X Y",
        // the rule's items are written, i goes from 0 to 2, and Z is then written by itself. A
        // rule without items drops its run from the fragment.
        for (int i = 0; i < itens.size();) {
            if (const TRegra *regra = RegraEm(itens, i)) {
                // The replacement items go straight to Item and are not matched against the rules
                // again, so a rule may yield one of the names it replaces without looping.
                for (const TItem &item : regra->Itens)
                    partes << Item(item, forma);
                i += regra->Nomes.size();
            } else {
                partes << Item(itens[i], forma);
                ++i;
            }
        }
        return partes.join(QLatin1Char(','));
    }

private:
    // The member's rule for the run of bare names starting at i (the longest first).
    const TRegra *RegraEm(const QList<TItem> &itens, int i) const {
        // A table's rule wins over the member's even when the member's covers a longer run;
        // "longest first" holds only within each list.
        if (const TRegra *r = RegraEm(m_tabela.Regras, itens, i))
            return r;
        return RegraEm(m_membro.Regras, itens, i);
    }

    static const TRegra *RegraEm(const QList<TRegra> &regras, const QList<TItem> &itens, int i) {
        for (const TRegra &regra : regras) {
            if (i + regra.Nomes.size() > itens.size())
                continue;
            bool igual = true;
            for (int k = 0; k < regra.Nomes.size() && igual; ++k) {
                const TItem &item = itens[i + k];
                // An item that carries an alias or is not a bare name breaks the run, so a cell
                // can keep one column out of a rule by writing it with its alias.
                igual =
                    item.Tipo == TItem::TTipo::Nome && item.Alias.isEmpty() && item.Texto == regra.Nomes[k];
            }
            if (igual)
                return &regra;
        }
        return nullptr;
    }

    QString Expressao(const QString &nome) const {
        // A reference in braces is replaced by the text of that expression, expanded in turn. It
        // cannot recurse forever, because the reader accepts only references to expressions
        // already defined. FiltroFonte is inserted as it came from the context, without looking
        // for braces inside it.
        const QString texto =
            m_membro.Expressoes.contains(nome) ? m_membro.Expressoes.value(nome) : ExpressaoComum(nome);
        static const QRegularExpression re(QStringLiteral("\\{([A-Za-z_]+)\\}"));
        QString r;
        qsizetype desde = 0;
        for (auto it = re.globalMatch(texto); it.hasNext();) {
            const auto m = it.next();
            r += texto.mid(desde, m.capturedStart() - desde);
            r += m.captured(1) == QLatin1String("FiltroFonte") ? m_contexto.FiltroFonte
                                                               : Expressao(m.captured(1));
            desde = m.capturedEnd();
        }
        return r + texto.mid(desde);
    }

    QString Item(const TItem &item, TForma forma) const {
        QString base;
        QString alias = item.Alias;
        // Supplies the usual alias only when the cell gave none, so an alias written in the file
        // takes precedence.
        auto padrao = [&alias](const char *a) {
            if (alias.isEmpty())
                alias = QString::fromLatin1(a);
        };
        switch (item.Tipo) {
        case TItem::TTipo::Nome:
            if (item.Texto == QLatin1String("ISF")) {
                base = ExprISF();
                padrao("ISF");
            } else if (item.Texto == QLatin1String("FONRO")) {
                base = ExprFONRO();
                padrao("FONRO");
            } else if (item.Texto == QLatin1String("CODTCE")) {
                base = QStringLiteral("TABUNIDADE.CODTCE");
            } else if (item.Texto == QLatin1String("FONTERECURSO")) {
                base = m_contexto.FiltroFonte;
                padrao("FONTERECURSO");
            } else {
                base = QStringLiteral("CONDIA_TCE.") + item.Texto;
            }
            break;
        case TItem::TTipo::Expressao:
            base = Expressao(item.Texto);
            break;
        case TItem::TTipo::Qualificado:
        case TItem::TTipo::Literal:
            base = item.Texto;
            break;
        }
        // Only the select form writes aliases; the grouping form repeats the bare expression. ISF
        // thus becomes "COALESCE(...) AS ISF" in one and "COALESCE(...)" in the other.
        if (forma == TForma::Selecao && !alias.isEmpty())
            return base + (item.AliasSemAs ? QStringLiteral(" ") : QStringLiteral(" AS ")) + alias;
        return base;
    }

    // Held by reference, so the member, table and context must outlive this object. Campos uses it
    // as a temporary within one statement.
    const TMembro &m_membro;
    const TTabela &m_tabela;
    const TContextoContaCorrente &m_contexto;
};

} // namespace

TFragmentoPCASP TTabelasContaCorrente::Campos(const QString &membro, const TContextoContaCorrente &contexto,
                                              int tipo, const QString &modo) const {
    const TMembro *m = Membro(membro);
    if (!m)
        return {};
    // The value is discarded; the call is there for its exception, so that such a member rejects a
    // non-integer exercise even where no band of years would be tested.
    if (m->ExercicioSempre)
        (void)StrToInt(contexto.Exercicio);
    const TTabela *tabela = nullptr;
    // Tables are tried in file order and the first band that accepts wins. The reader does not
    // check tables for overlap, so a catch-all table has to come after the specific ones.
    for (const TTabela &t : m->Tabelas)
        if (t.Faixa.Aceita(contexto.Exercicio)) {
            tabela = &t;
            break;
        }
    if (!tabela)
        return {};
    auto desconhecido = [tabela]() -> TFragmentoPCASP {
        if (tabela->Desconhecido)
            return *tabela->Desconhecido;
        return {};
    };
    const TForma *forma = m->Forma(modo);
    const int coluna = tabela->Colunas.indexOf(modo);
    // Answering here keeps a missing mode from reaching the rows' bands, where a non-integer
    // exercise could raise.
    if (m->ModoAntesDaFaixa && (!forma || coluna < 0))
        return desconhecido();
    const TLinha *linha = nullptr;
    for (const TLinha &l : tabela->Linhas)
        if (l.TemTipo(tipo) && l.Faixa.Aceita(contexto.Exercicio)) {
            linha = &l;
            break;
        }
    if (!linha || !forma || coluna < 0)
        return desconhecido();
    const auto itens = ItensDaCelula(*tabela, *linha, coluna, contexto.Exercicio);
    if (!itens)
        return desconhecido();
    // The list form returns the names as written: no rules, no CONDIA_TCE prefix and no SQL for
    // the special names.
    if (*forma == TForma::Lista) {
        QStringList nomes;
        for (const TItem &item : *itens)
            nomes << item.Texto;
        return nomes;
    }
    return TFragmentador(*m, *tabela, contexto).Fragmento(*itens, *forma);
}

QString MembroContaCorrente(const QString &ufPlano) {
    // In the order the rules have always tested them; GO shares the standard plan's member.
    static const char *const despacho[][2] = {{"AC", "AC"}, {"AM", "AM"}, {"BA", "BA"}, {"MT", "MT"},
                                              {"MG", "MG"}, {"MS", "MS"}, {"PA", "PA"}, {"PB", "PB"},
                                              {"PR", "PR"}, {"PE", "PE"}, {"PI", "PI"}, {"RO", "RO"},
                                              {"RR", "RR"}, {"SE", "SE"}, {"SP", "SP"}, {"GO", "SP"}};
    for (const auto &d : despacho)
        if (ufPlano == QLatin1String(d[0]))
            return QString::fromLatin1(d[1]);
    return {};
}

TFragmentoPCASP CamposContaCorrentePadrao(const QString &modo) {
    if (modo == QLatin1String("A"))
        return QStringList{QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("ISF")};
    if (modo == QLatin1String("S"))
        return QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,") + ExprISF() + QStringLiteral(" AS ISF");
    // One concatenated expression rather than a list.
    if (modo == QLatin1String("G"))
        return QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||") + ExprISF();
    // Any other mode, including the court-file ones, is left unassigned by the default breakdown.
    return {};
}

TFragmentoPCASP CamposContaCorrentePorEstado(const TContextoContaCorrente &contexto, int tipo,
                                             const QString &modo) {
    const QString membro = MembroContaCorrente(contexto.UfPlano);
    if (membro.isEmpty())
        return CamposContaCorrentePadrao(modo);
    return TTabelasContaCorrente::Padrao().Campos(membro, contexto, tipo, modo);
}
