// A user's script played inside the program as built: a plugin of Qt's generic kind that the
// platform loads into any GUI program named in QT_QPA_GENERIC_PLUGINS (with QT_PLUGIN_PATH pointing
// here). It clicks as a user would, reads the boxes and dialogs that appear, answers them, and writes
// what it saw, one line per observation, to the file named by ZUVGO_ROTEIRO_SAIDA. The program has
// no hook of its own for it. ZUVGO_ROTEIRO_CENARIO=colare plays the court window instead of the main
// window's tour: its opening, then a first send of the demo's bidding 120 (December 2026).
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGenericPlugin>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <functional>
#include <unistd.h>

#ifdef ZUV_ROTEIRO_XCB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace {

// Takes its own copy of the text and strips the "&" marks from it, so a caption such as "&Alterar"
// can be compared with "Alterar". A doubled "&&", which Qt draws as one ampersand, disappears as
// well, so expected texts in the scenarios are written without any ampersand.
QString SemAtalho(QString t) {
    return t.remove(u'&');
}

// Keeps one observation on one line of the output. The pair "\r\n" is replaced before the single
// characters: done in the other order, "a\r\nb" would give two separators instead of one. The
// result for that input is "a / b".
QString Linha(QString t) {
    return t.replace(QStringLiteral("\r\n"), QStringLiteral(" / "))
        .replace(u'\r', QStringLiteral(" / "))
        .replace(u'\n', QStringLiteral(" / "));
}

// Looks for a shown top-level widget of type T and returns null when there is none. The cast
// accepts subclasses too. With two such windows shown at once the answer is whichever the
// application lists first, so the steps are written to deal with one box at a time.
template <class T> T *Visivel() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Finds the main window by its object name, shown or not. It is null until that window has been
// created, and a found window may still be hidden, so the first step of the scenarios tests both
// before the others rely on it.
QWidget *Principal() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FrmPrincipalTORVIMGO"))
            return w;
    return nullptr;
}

// Searches all widgets and not just the top-level ones, because several screens live inside the
// main window's MDI area. A hidden window is returned too; callers that need it on the screen test
// isVisible() or go through Aberta.
QWidget *Janela(const QString &nome) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == nome)
            return w;
    return nullptr;
}

// For a window looked up by its title instead of its object name. The title must match exactly,
// and a hidden window with the same title is passed over, so null means that nothing of that title
// is on the screen now.
QWidget *JanelaDeTitulo(const QString &titulo) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->windowTitle() == titulo && w->isVisible())
            return w;
    return nullptr;
}

// The column of the view whose header reads `titulo`; -1 when none does.
int Coluna(QAbstractItemView *v, const QString &titulo) {
    // A view without a model ends the loop at once and gives -1, the same answer as an unknown
    // title. The result is a logical column number and hidden columns are searched too, so it can
    // be handed straight to QAbstractItemModel::index even when the user has moved columns about.
    QAbstractItemModel *m = v->model();
    for (int c = 0; m && c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == titulo)
            return c;
    return -1;
}

// The row whose cell in column `c` reads `texto`; -1 when none does.
int Linha(QAbstractItemView *v, int c, const QString &texto) {
    // A column of -1, which is what Coluna gives for a missing title, also yields -1 here. That
    // lets callers nest the two calls and test just the final row. The cell is trimmed before the
    // comparison and `texto` is not, so `texto` has to be given without outer blanks.
    QAbstractItemModel *m = v->model();
    for (int r = 0; m && c >= 0 && r < m->rowCount(); ++r)
        if (m->index(r, c).data(Qt::DisplayRole).toString().trimmed() == texto)
            return r;
    return -1;
}

// The titles of the columns a grid shows, as they stand from left to right.
QString Titulos(QTableView *g) {
    // The loop counts visual positions and logicalIndex turns each into the model's column. If the
    // header shows model columns 2, 0, 1 in that order and 0 is hidden, the result is the titles
    // of 2 and 1 joined with "|". A grid without a model gives an empty string.
    QStringList t;
    QHeaderView *h = g->horizontalHeader();
    for (int v = 0; g->model() && v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (!g->isColumnHidden(c))
            t << g->model()->headerData(c, Qt::Horizontal).toString();
    }
    return t.join(u'|');
}

// Matches the caption without its "&" and insists on a visible button, since the same caption may
// also stand on a tab page that is not in front. It is null when no such button is shown.
QPushButton *BotaoDeTexto(QWidget *dono, const QString &texto) {
    for (QPushButton *b : dono->findChildren<QPushButton *>())
        if (SemAtalho(b->text()) == texto && b->isVisible())
            return b;
    return nullptr;
}

// A click delivered by the event loop, as a user's: a modal box it opens runs its own loop, in
// which the script goes on.
void Clica(QAbstractButton *b) {
    // Queuing matters because click() on a button that opens a modal box returns only when the box
    // is closed. Called directly, it would keep the step from finishing, and no later step could
    // answer the box. QAbstractButton::click does nothing on a disabled button, which is why many
    // callers test isEnabled() first.
    QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
}

// Joins the captions in the order the box hands its buttons over, for example "Sim|Não", so a log
// line shows which answers were offered.
QString Botoes(const QList<QAbstractButton *> &botoes) {
    QStringList t;
    for (QAbstractButton *b : botoes)
        t << SemAtalho(b->text());
    return t.join(u'|');
}

// A close of the window `w` asked of the window system, as the window manager's close button or
// Alt+F4 asks it. With a window manager the request goes to it (_NET_CLOSE_WINDOW, as a pager or a
// user's click sends it) and the manager tells the program; without one, the close event the
// platform hands the window for such a request. Tells which of the two it took.
QString FechaPeloSistema(QWidget *w) {
    // A widget embedded in another window may have no native window of its own, and then there is
    // nothing to ask a close of. The empty result marks that case, as it does for a null widget.
    QWindow *janela = w ? w->windowHandle() : nullptr;
    if (!janela)
        return QString();
#ifdef ZUV_ROTEIRO_XCB
    // The X11 interface exists only when the running platform plugin is "xcb". On any other
    // platform x11 stays null, the block below is skipped and the posted close event at the end is
    // used.
    auto *x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (xcb_connection_t *c = x11 ? x11->connection() : nullptr) {
        // The atom is interned with only_if_exists set to 0, so the server creates it when nobody
        // has used the name yet. The reply is allocated by xcb and belongs to the caller, which is
        // why both ways out of this block free it.
        const char nome[] = "_NET_CLOSE_WINDOW";
        xcb_intern_atom_reply_t *atomo =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nome), nome), nullptr);
        const xcb_screen_t *tela = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        if (atomo && tela) {
            // The structure is zeroed first so that the data words not set below go out as 0.
            // Format 32 says that the payload is to be read as 32-bit words, which is how the two
            // values placed in data32 are meant.
            xcb_client_message_event_t ev;
            std::memset(&ev, 0, sizeof ev);
            ev.response_type = XCB_CLIENT_MESSAGE;
            ev.format = 32;
            ev.window = static_cast<xcb_window_t>(w->winId());
            ev.type = atomo->atom;
            ev.data.data32[0] = XCB_CURRENT_TIME;
            ev.data.data32[1] = 2; // a user's own request
            // The message goes to the root window, not to the window to be closed, because a
            // window manager listens there through the substructure masks. The window concerned
            // travels inside the event, in ev.window.
            xcb_send_event(c, 0, tela->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char *>(&ev));
            // xcb buffers its requests. Without the flush the message could wait in the client
            // until some later request pushed it out, while the step is already measuring how long
            // the close takes.
            xcb_flush(c);
            free(atomo);
            // This answer says that the request was sent, not that a window manager acted on it.
            // The steps that follow look for a box or for the end of the window, and
            // FechaDeNovoSeEsquecido repeats the request when neither comes.
            return QStringLiteral("gerente");
        }
        // Reached when the atom or the screen could not be had; the close then goes the platform's
        // way below.
        free(atomo);
    }
#endif
    // The event is posted to the QWindow, so it takes the same route into the widget as a close
    // coming from the platform. Posting also lets the step return before a question box opens; the
    // event queue takes ownership of the event.
    QCoreApplication::postEvent(janela, new QCloseEvent);
    return QStringLiteral("plataforma");
}

// 1 when a top-level window shows none of the border icons (close, minimise, maximise, menu).
int SemIcones(QWidget *w) {
    // The result is 1 only when all four hints are missing; a single one of them gives 0. The log
    // lines print 1 - SemIcones(w) as "icones", so there 1 means that at least one border icon is
    // left.
    return int(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
}

// The menu action of a window's menu bar whose text reads `texto`, in any of its menus.
QAction *AcaoDoMenu(QWidget *janela, const QString &texto) {
    // A null window and a window without a menu bar both give null, so a caller can pass the
    // result of Aberta without testing it first.
    auto *barra = janela ? janela->findChild<QMenuBar *>() : nullptr;
    if (!barra)
        return nullptr;
    // The list grows while it is walked: the actions of each submenu are appended behind those
    // still waiting, so menus are searched level by level. This is why the loop uses an index and
    // reads size() afresh on each pass; a range-for would not stand the reallocation. The first
    // matching caption wins.
    QList<QAction *> acoes = barra->actions();
    for (int i = 0; i < acoes.size(); ++i) {
        if (SemAtalho(acoes[i]->text()) == texto)
            return acoes[i];
        if (QMenu *m = acoes[i]->menu())
            acoes += m->actions();
    }
    return nullptr;
}

// Plays one scenario as a list of steps. The constructor picks the scenario and fills m_passos; a
// timer then calls Tique, which tries the current step until it reports success. Steps must return
// quickly, give false to be tried again, and leave anything that may open a modal box to the event
// loop. State passed between steps sits in the fields at the end. A failed run leaves through
// _exit with a code from 3 to 8; a run that succeeds lets the program end by its own "Sair".
class TRoteiro : public QObject {
public:
    // Everything is prepared while the plugin is being created, before the program's windows need
    // exist. Nothing is looked up on the screen here; the first look happens on the first tick of
    // the timer, once an event loop runs.
    TRoteiro() {
        // Truncating leaves only this run's lines in the file, so a reader cannot take an earlier
        // run's observation for a new one.
        m_saida.setFileName(qEnvironmentVariable("ZUVGO_ROTEIRO_SAIDA"));
        m_saida.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The buttons TentaIndisponivel will try, in this order, unless the environment names
        // others. Empty parts are dropped, so "a,,b" and "a,b" mean the same two buttons.
        const QString botoes = qEnvironmentVariable(
            "ZUVGO_ROTEIRO_BOTOES",
            QStringLiteral("BtnDivida,btn_apc,SpeedButton2,SpeedButton1,btnEntidades,BtnAcao"));
        m_botoes = botoes.split(u',', Qt::SkipEmptyParts);
        // An unset or unknown scenario name falls through to Monta, the tour of the main window. A
        // new scenario needs a branch in this chain as well as its own Monta method.
        const QString cenario = qEnvironmentVariable("ZUVGO_ROTEIRO_CENARIO");
        if (cenario == QLatin1String("colare"))
            MontaColare();
        else if (cenario == QLatin1String("fechar-geracao"))
            MontaFecharGeracao();
        else if (cenario == QLatin1String("esc-lista"))
            MontaEscNaLista();
        else if (cenario == QLatin1String("gerar-exercicio"))
            MontaGerarExercicio();
        else if (cenario == QLatin1String("registros"))
            MontaRegistros();
        else if (cenario == QLatin1String("duas-mesas"))
            MontaDuasMesas();
        else if (cenario == QLatin1String("certificado-sem-cadastro"))
            MontaCertificadoSemCadastro();
        else if (cenario == QLatin1String("certificados"))
            MontaCertificados();
        else if (cenario == QLatin1String("representacoes"))
            MontaRepresentacoes();
        else if (cenario == QLatin1String("pesquisa-recusada"))
            MontaPesquisaRecusada();
        else if (cenario == QLatin1String("grupos-vinculo"))
            MontaGruposVinculo();
        else if (cenario == QLatin1String("gerar-consolidado"))
            MontaGerarConsolidado();
        else if (cenario == QLatin1String("registros-exclusao"))
            MontaRegistrosExclusao();
        else if (cenario == QLatin1String("config-paginas"))
            MontaConfigPaginas();
        else if (cenario == QLatin1String("responsaveis"))
            MontaResponsaveis();
        else if (cenario == QLatin1String("gerar-mensal"))
            MontaGerarMensal();
        else if (cenario == QLatin1String("consulta-recusada"))
            MontaConsultaRecusada();
        else if (cenario == QLatin1String("config-automatico"))
            MontaConfigAutomatico();
        else if (cenario == QLatin1String("config-teclas"))
            MontaConfigTeclas();
        else if (cenario == QLatin1String("janela-vinculo"))
            MontaJanelaVinculo();
        else if (cenario == QLatin1String("config-limites"))
            MontaConfigLimites();
        else
            Monta();
        connect(&m_relogio, &QTimer::timeout, this, [this] { Tique(); });
        // Twenty ticks a second. Timers also fire inside the nested event loop of a modal box, so
        // the script keeps moving while such a box blocks the program's own code.
        m_relogio.start(50);
        // The overall clock starts here, with the plugin, so the time the program takes to show
        // its main window counts against m_limiteTotalMs.
        m_total.start();
    }

private:
    // A persistent index follows its cell when rows are inserted or moved and turns invalid when
    // the model is reset or the row goes. Steps that run after a save therefore test isValid()
    // before reading through it.
    QPersistentModelIndex m_celula; // the grid cell a scenario edits
    QPointer<QWidget> m_janelaVinculo; // the link-code window scenario's window

    // One step of a scenario. `tenta` is called again and again until it returns true, so whatever
    // it does before returning false has to bear repetition. `nome` is what the log shows when the
    // step runs out of time.
    struct TPasso {
        QString nome;
        std::function<bool()> tenta; // true when the step is done
        // Counted from the first attempt at this step, not from the start of the run. With a tick
        // of 50 ms, a limit of 5000 allows about a hundred attempts.
        int limiteMs;
    };

    // Each line is flushed at once because a failing run leaves through _exit, which runs no
    // destructors and would lose whatever was still buffered in the QFile.
    void Registra(const QString &t) {
        m_saida.write(Linha(t).toUtf8() + '\n');
        m_saida.flush();
    }

    // Runs at most one attempt per tick and moves on only when that attempt returned true, so the
    // event loop delivers queued clicks and paints between two steps. After the last step it does
    // nothing more and the program goes on to its end by itself.
    void Tique() {
        if (m_passo >= m_passos.size())
            return;
        const TPasso &p = m_passos[m_passo];
        // The step's clock starts with its first attempt and is invalidated when the step
        // succeeds, so one slow step takes nothing from the next one's limit. The folder chooser
        // step of Monta reads this same clock.
        if (!m_inicio.isValid())
            m_inicio.start();
        // The attempt comes before the time check. A step that succeeds on the very tick its limit
        // passes still counts, and a new step gets at least one attempt even when the overall
        // limit has just run out.
        if (p.tenta()) {
            ++m_passo;
            m_inicio.invalidate();
            return;
        }
        // Either limit ends the run: the step's own, or the total for the scenario. The name
        // written is that of the step being tried, even when it was the total that ran out.
        if (m_inicio.elapsed() > p.limiteMs || m_total.elapsed() > m_limiteTotalMs) {
            Registra(QStringLiteral("tempo esgotado no passo ") + p.nome);
            // what was on the screen then
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    Registra(QStringLiteral("na tela %1 nome=%2 titulo=%3 texto=%4")
                                 .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                      w->windowTitle(),
                                      qobject_cast<QMessageBox *>(w) ? qobject_cast<QMessageBox *>(w)->text()
                                                                     : QString()));
            // Only the two-desk scenario sets m_mesa. The signal file tells the other copy to stop
            // waiting; without it that copy would sit in PassoEspera until its own limit.
            if (!m_mesa.isEmpty())
                Sinaliza(m_mesa + QStringLiteral("-falhou"));
            ::_exit(3);
        }
    }

    // The first feature button whose click shows a message box: its text and buttons.
    bool TentaIndisponivel() {
        // Works through m_botoes over many ticks with three fields as its memory: m_botao is the
        // button being tried, m_clicou says that its click was sent, and m_espera measures how
        // long ago. The main window is used without a test, so PassoPrincipal has to come first.
        QWidget *principal = Principal();
        // When the last button has been tried without a message box the step still succeeds, and
        // the log line says that none came. The tour goes on from there.
        if (m_botao >= m_botoes.size()) {
            Registra(QStringLiteral("nenhuma caixa"));
            return true;
        }
        const QString nome = m_botoes[m_botao];
        if (!m_clicou) {
            // A name that the main window does not have is skipped, and the next name is tried on
            // the next tick.
            auto *b = principal->findChild<QAbstractButton *>(nome);
            if (!b) {
                ++m_botao;
                return false;
            }
            Clica(b);
            m_clicou = true;
            m_espera.start();
            return false;
        }
        // The message box is looked for before the general modal test below, because a modal
        // message box would satisfy that one too and be logged as a mere window. m_clicou stays
        // set here, which does no harm as the step is over.
        if (QMessageBox *caixa = Visivel<QMessageBox>()) {
            Registra(QStringLiteral("indisponivel botao=%1 titulo=%2 texto=%3 botoes=%4")
                         .arg(nome, caixa->windowTitle(), caixa->text(), Botoes(caixa->buttons())));
            Clica(caixa->buttons().first());
            return true;
        }
        // Two ways to give up on a button: it opened some other modal window, or 3 seconds passed
        // with nothing modal at all. The log tells them apart as "janela" with the class name and
        // "nada".
        QWidget *modal = QApplication::activeModalWidget();
        if (modal || m_espera.elapsed() > 3000) {
            Registra(QStringLiteral("%1 botao=%2")
                         .arg(modal ? QStringLiteral("janela ") + modal->metaObject()->className()
                                    : QStringLiteral("nada"),
                              nome));
            if (modal)
                modal->close();
            // A button may have opened a screen in the MDI area instead of a dialog. Closing the
            // subwindows gives the next button the bare main window again.
            for (QMdiArea *mdi : principal->findChildren<QMdiArea *>())
                mdi->closeAllSubWindows();
            m_clicou = false;
            ++m_botao;
        }
        return false;
    }

    // Waits for the question box, tells it, and answers with the button of that text.
    bool Responde(const QString &rotulo, const QString &resposta) {
        // Returns false as long as no box is shown, so a step can use it directly as its wait. The
        // true result means that the click was queued; the box may still be on the screen until
        // the event loop runs, and later steps that need it gone wait for that themselves.
        QMessageBox *caixa = Visivel<QMessageBox>();
        if (!caixa)
            return false;
        // The box is logged before its buttons are searched, so the text and the offered answers
        // are in the file even when the expected button turns out to be missing and the run ends
        // with code 4.
        Registra(QStringLiteral("%1 titulo=%2 texto=%3 botoes=%4")
                     .arg(rotulo, caixa->windowTitle(), caixa->text(), Botoes(caixa->buttons())));
        for (QAbstractButton *b : caixa->buttons())
            if (SemAtalho(b->text()) == resposta) {
                Clica(b);
                return true;
            }
        Registra(QStringLiteral("sem o botão ") + resposta);
        ::_exit(4);
    }

    // A null owner or an unknown name gives false, so it can be fed the result of Janela directly.
    // Neither visibility nor the enabled state is looked at; ClicaNaJanela is the stricter variant
    // for register windows.
    static bool ClicaEm(QWidget *dono, const QString &nome) {
        auto *b = dono ? dono->findChild<QAbstractButton *>(nome) : nullptr;
        if (!b)
            return false;
        Clica(b);
        return true;
    }

    // Clicks by object name, since the main window's buttons are told apart by name in the
    // scenarios. It asks just that the button exists, which PassoPrincipal has made likely by
    // waiting for the window to be shown.
    bool ClicaNaPrincipal(const QString &nome) {
        QWidget *principal = Principal();
        auto *b = principal ? principal->findChild<QAbstractButton *>(nome) : nullptr;
        if (!b)
            return false;
        Clica(b);
        return true;
    }

    // The first step of the scenarios. A visible window alone is not enough: the label of the
    // exercise has to exist as well. The 90 seconds leave room for the whole start-up, and the
    // step logs the window's size once, when it succeeds.
    TPasso PassoPrincipal() {
        return {QStringLiteral("janela principal"),
                [this] {
                    QWidget *p = Principal();
                    if (!p || !p->isVisible() || !p->findChild<QWidget *>(QStringLiteral("lblExercicioTopo")))
                        return false;
                    // availableGeometry leaves out panels and docks. Either the frame or the
                    // window without its frame may match it, because a maximised window can be
                    // measured with or without decorations. With 1920x1040 available, a frame of
                    // 1920x1040 gives ocupa_a_tela=1 although the client area is smaller.
                    const QRect tela = p->screen()->availableGeometry();
                    Registra(
                        QStringLiteral("principal maximizada=%1 ocupa_a_tela=%2")
                            .arg(int(p->isMaximized()))
                            .arg(int(p->frameGeometry().size() == tela.size() || p->size() == tela.size())));
                    // The minimum size is written beside the available screen so that a reader of
                    // the log can tell whether the layout could fit a small screen at all.
                    Registra(QStringLiteral("medidas janela=%1x%2 minima=%3x%4 tela=%5x%6")
                                 .arg(p->width())
                                 .arg(p->height())
                                 .arg(p->minimumSizeHint().width())
                                 .arg(p->minimumSizeHint().height())
                                 .arg(tela.width())
                                 .arg(tela.height()));
                    return true;
                },
                90000};
    }

    // "Sair", then "Sim": the program ends.
    QList<TPasso> PassosSair() {
        // Appended to the scenarios as their last two steps. The exit button asks a question, and
        // the click on "Sim" is queued, so the closing line is in the file before the program
        // starts to end. If that question does not come within 5 seconds the run fails.
        return {
            {QStringLiteral("Sair"), [this] { return ClicaNaPrincipal(QStringLiteral("btnfechar")); }, 5000},
            {QStringLiteral("Sim"),
             [this] {
                 if (!Responde(QStringLiteral("pergunta"), QStringLiteral("Sim")))
                     return false;
                 Registra(QStringLiteral("sim"));
                 return true;
             },
             5000}};
    }

    // The rows of the run's error log (its first columns), each on a line of its own.
    void RegistraErros(QWidget *tela, const QString &tipo) {
        // Reads at most 20 rows and 6 columns, which keeps the log short when a run produced many
        // errors. Without the grid or its model nothing is written.
        auto *grade = tela->findChild<QTableView *>(QStringLiteral("DBGrid1"));
        QAbstractItemModel *m = grade ? grade->model() : nullptr;
        for (int r = 0; m && r < m->rowCount() && r < 20; ++r) {
            QStringList celulas;
            for (int c = 0; c < m->columnCount() && c < 6; ++c)
                celulas << m->index(r, c).data(Qt::DisplayRole).toString().trimmed();
            Registra(QStringLiteral("erro tipo=%1 %2").arg(tipo, celulas.join(QStringLiteral(" | "))));
        }
    }

    // A box while the court window opens is a failure of its start-up chain: told, and the end.
    void SemCaixa() {
        // Called at the top of waiting steps, so the check is repeated on each tick while they
        // wait. A box found there is logged with its text and the process leaves with code 6 at
        // once, instead of waiting for the step's limit to pass.
        if (QMessageBox *caixa = Visivel<QMessageBox>()) {
            Registra(QStringLiteral("caixa titulo=%1 texto=%2").arg(caixa->windowTitle(), caixa->text()));
            ::_exit(6);
        }
    }

    // The court window opens, its start-up chain (certificate, representations, token) reaches the
    // court without a box, and it stays open; then it is closed and the program ended.
    void MontaColare() {
        // The steps hand work to each other through two fields: the send screen's tab is kept in
        // m_aba from the listing step to the check after sending, and m_espera times the
        // consultation's listing. The order matters, since the consultation looks for the record
        // that the send has just delivered.
        m_passos = {
            PassoPrincipal(),
            PassoColare(),
            {QStringLiteral("representação escolhida"),
             [this] {
                 // The representation's label is empty until one has been chosen, so its text is
                 // the sign that the start-up chain got that far. Any box before that ends the
                 // run.
                 SemCaixa();
                 QWidget *colare = Janela(QStringLiteral("FrmColarePrincipal"));
                 auto *rep =
                     colare ? colare->findChild<QLabel *>(QStringLiteral("lblRepresentacao")) : nullptr;
                 return colare && colare->isVisible() && rep && !rep->text().isEmpty();
             },
             30000},
            {QStringLiteral("janela do Colare aberta"),
             [this] {
                 SemCaixa();
                 QWidget *colare = Janela(QStringLiteral("FrmColarePrincipal"));
                 // The step before has seen this window shown, so its absence now means that it
                 // closed by itself. That is reported under its own code, 7, and not as a
                 // time-out.
                 if (!colare || !colare->isVisible()) {
                     Registra(QStringLiteral("colare fechou"));
                     ::_exit(7);
                 }
                 // the token's fetch follows the choice; a failure would show a box and close
                 if (!m_pausa.isValid())
                     m_pausa.start();
                 // Two quiet seconds are required, and SemCaixa looks for a box on each tick of
                 // them. m_pausa is invalidated afterwards because other steps use the same timer
                 // and start it only when it is not valid.
                 if (m_pausa.elapsed() < 2000)
                     return false;
                 m_pausa.invalidate();
                 // Tells whether the court window is the active one. The log names the window that
                 // has the focus otherwise, or "nenhuma" when no window of the program is active.
                 QWidget *ativa = QApplication::activeWindow();
                 Registra(QStringLiteral("colare ativa=%1 frente=%2")
                              .arg(ativa ? ativa->objectName() : QStringLiteral("nenhuma"))
                              .arg(int(ativa == colare)));
                 Registra(
                     QStringLiteral("colare usuario=%1 representacao=%2")
                         .arg(colare->findChild<QLabel *>(QStringLiteral("lblNomeUsuarioColare"))->text(),
                              colare->findChild<QLabel *>(QStringLiteral("lblRepresentacao"))->text()));
                 return true;
             },
             5000},
            {QStringLiteral("Transmitir"),
             [] {
                 // the side bar's button
                 QWidget *colare = Janela(QStringLiteral("FrmColarePrincipal"));
                 auto *b = colare ? colare->findChild<QAbstractButton *>(QStringLiteral("btnTransmitir")) : nullptr;
                 // The caption is compared as it stands, without SemAtalho, so the button counts
                 // as ready only when it shows exactly this text.
                 if (!b || !b->isVisible() || b->text() != QLatin1String("Transmitir"))
                     return false;
                 QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                 return true;
             },
             5000},
            {QStringLiteral("envio de dezembro, Licitação Fase 1, Listar"),
             [this] {
                 SemCaixa();
                 QWidget *envio = JanelaDeTitulo(QStringLiteral("Envio Colare"));
                 if (!envio)
                     return false;
                 // The month and year boxes are told apart by their data. A box that knows "12" is
                 // taken for the month and set to it; otherwise "2026" is looked up. A box with
                 // neither gives -1 and is left alone. For a box holding "2025" and "2026" the
                 // inner search fails and the index of "2026" is used.
                 for (QComboBox *c : envio->findChildren<QComboBox *>()) {
                     const int i =
                         c->findData(c->findData(QStringLiteral("12")) >= 0 ? QStringLiteral("12")
                                                                            : QStringLiteral("2026"));
                     if (i < 0)
                         continue;
                     c->setCurrentIndex(i);
                     // setCurrentIndex does not emit activated, which Qt keeps for a choice made
                     // by the user. It is emitted by hand so that whatever the screen does on a
                     // user's choice happens here too.
                     emit c->activated(i);
                 }
                 for (QTabWidget *t : envio->findChildren<QTabWidget *>())
                     for (int i = 0; i < t->count(); ++i)
                         if (t->tabText(i) == QStringLiteral("Licitação Fase 1")) {
                             t->setCurrentIndex(i);
                             // Kept for the following steps, which look for the grid and the
                             // button inside this page alone, as other pages of the same screen
                             // may have a button with the same caption.
                             m_aba = t->widget(i);
                         }
                 // When the page or its button is not there yet the step returns false and the
                 // boxes are set again on the next tick, which leaves the same values in them.
                 QPushButton *listar = m_aba ? BotaoDeTexto(m_aba, QStringLiteral("Listar")) : nullptr;
                 if (!listar)
                     return false;
                 Clica(listar);
                 return true;
             },
             5000},
            {QStringLiteral("licitação 120 marcada, Transmitir"),
             [this] {
                 SemCaixa();
                 auto *grade = m_aba->findChild<QTableView *>();
                 // The row is found by its key and not by its position, so the step does not
                 // depend on how the list is sorted. Until the listing has delivered that row the
                 // result is -1 and the step waits.
                 const int linha =
                     grade ? Linha(grade, Coluna(grade, QStringLiteral("ChaveQUVA")), QStringLiteral("120"))
                           : -1;
                 const int marca = grade ? Coluna(grade, QStringLiteral("Enviar")) : -1;
                 if (linha < 0 || marca < 0)
                     return false;
                 const QModelIndex i = grade->model()->index(linha, marca);
                 grade->setCurrentIndex(i);
                 // setCurrentIndex moves the cursor but emits no clicked signal. The signal is
                 // sent by hand so that the cell in the "Enviar" column gets what a mouse click
                 // would have sent.
                 emit grade->clicked(i);
                 Clica(BotaoDeTexto(m_aba, QStringLiteral("Transmitir")));
                 return true;
             },
             10000},
            {QStringLiteral("fim do envio"),
             [this] {
                 QMessageBox *caixa = Visivel<QMessageBox>();
                 if (!caixa)
                     return false;
                 // Two kinds of box can come. One that offers "Sim" is a question on the way: it
                 // is logged with its default button, answered, and the step goes on waiting. One
                 // without "Sim" is taken as the result and ends the step.
                 for (QAbstractButton *b : caixa->buttons())
                     if (SemAtalho(b->text()) == QLatin1String("Sim")) {
                         Registra(QStringLiteral("pergunta do envio texto=%1 botoes=%2 padrao=%3")
                                      .arg(caixa->text(), Botoes(caixa->buttons()),
                                           caixa->defaultButton() ? SemAtalho(caixa->defaultButton()->text())
                                                                  : QString()));
                         Clica(b);
                         return false;
                     }
                 Registra(
                     QStringLiteral("envio titulo=%1 texto=%2").arg(caixa->windowTitle(), caixa->text()));
                 Clica(caixa->buttons().first());
                 return true;
             },
             30000},
            {QStringLiteral("lista depois do envio"),
             [this] {
                 if (Visivel<QMessageBox>())
                     return false;
                 // the list is read again: a record sent is no longer due
                 auto *grade = m_aba->findChild<QTableView *>();
                 // As long as the key is still found in the grid the step keeps waiting. The
                 // button that opens the consultation is clicked next, and the log line is written
                 // only after that click was accepted, so it appears once.
                 if (Linha(grade, Coluna(grade, QStringLiteral("ChaveQUVA")), QStringLiteral("120")) >= 0)
                     return false;
                 if (!ClicaEm(Janela(QStringLiteral("FrmColarePrincipal")), QStringLiteral("btnConsulta")))
                     return false;
                 Registra(QStringLiteral("lista sem a licitacao 120"));
                 return true;
             },
             10000},
            {QStringLiteral("consulta: ano do envio, Licitação - Fase 1"),
             [this] {
                 SemCaixa();
                 QWidget *consulta = Janela(QStringLiteral("FrmConsulta"));
                 auto *ano = consulta ? consulta->findChild<QSpinBox *>(QStringLiteral("edtAno")) : nullptr;
                 if (!consulta || !consulta->isVisible() || !ano)
                     return false;
                 // The year is set before the radio button is clicked, so the listing started by
                 // the click already sees it.
                 ano->setValue(2026);
                 for (QRadioButton *r : consulta->findChildren<QRadioButton *>())
                     if (r->text() == QStringLiteral("Licitação - Fase 1")) {
                         Clica(r);
                         // Starts the wait that the next step measures, from the moment the click
                         // is queued.
                         m_espera.start();
                         return true;
                     }
                 return false;
             },
             10000},
            {QStringLiteral("consulta listada"),
             [this] {
                 // A listing that finds nothing looks the same as one that has not run, so a fixed
                 // 1.5 seconds is given before the grid is read.
                 if (m_espera.elapsed() < 1500)
                     return false;
                 QWidget *consulta = Janela(QStringLiteral("FrmConsulta"));
                 auto *grade =
                     consulta ? consulta->findChild<QTableView *>(QStringLiteral("grdEnviarDados")) : nullptr;
                 QAbstractItemModel *m = grade ? grade->model() : nullptr;
                 bool achou = false;
                 // Searches all cells for a text that begins with "000120/", the number padded to
                 // six digits and followed by a slash; "000120/2026" would match and "001200/2026"
                 // would not. Not finding it is no failure here: the log carries 0 or 1 for the
                 // reader to judge.
                 for (int r = 0; m && r < m->rowCount(); ++r)
                     for (int c = 0; c < m->columnCount(); ++c)
                         if (m->index(r, c).data(Qt::DisplayRole).toString().trimmed().startsWith(
                                 QStringLiteral("000120/")))
                             achou = true;
                 Registra(QStringLiteral("consulta fase 1 licitacao 120=%1").arg(int(achou)));
                 if (consulta) {
                     // A screen shown in an MDI area sits inside a QMdiSubWindow. Closing that
                     // frame removes both; closing only the inner widget would leave an empty
                     // frame. When the parent is something else, the widget itself is closed.
                     auto *sub = qobject_cast<QMdiSubWindow *>(consulta->parentWidget());
                     (sub ? static_cast<QWidget *>(sub) : consulta)->close();
                 }
                 Janela(QStringLiteral("FrmColarePrincipal"))->close();
                 return true;
             },
             10000},
            {QStringLiteral("janela do Colare fechada"),
             [] {
                 QWidget *colare = Janela(QStringLiteral("FrmColarePrincipal"));
                 // A window that was destroyed and one that is merely hidden both count as closed.
                 return !colare || !colare->isVisible();
             },
             5000},
        };
        m_passos += PassosSair();
    }

    // ---------------------------------------------------------------- the court's certificate windows
    static QWidget *Aberta(const QString &nome) {
        // Narrows Janela to a window that is on the screen. It looks at the first widget of that
        // name and gives null when that one is hidden.
        QWidget *w = Janela(nome);
        return w && w->isVisible() ? w : nullptr;
    }

    // What the certificate configuration shows: its title and border, the kind chosen, the values
    // configured, the OpenSSL choice and whether the file, the password and the folder take entries.
    static QString DescreveConfiguracao(QWidget *w) {
        auto *tipo = w->findChild<QButtonGroup *>(QStringLiteral("rgpTipoCertificado"));
        auto *openssl = w->findChild<QButtonGroup *>(QStringLiteral("rgpInstalacaoOpenSSL"));
        QStringList valores;
        // A label that is not found is left out instead of adding an empty entry, so the number of
        // parts between the "|" marks shows how many of them exist.
        for (const char *n : {"lblTipoCertificadoValue", "lblCertPfxValue", "lblCertPemValue",
                              "lblCertNoKeysPemValue", "lblServerKeyValue"})
            if (auto *l = w->findChild<QLabel *>(QLatin1String(n)))
                valores << l->text();
        // A field counts as open for entry only when both the edit and the button beside it exist
        // and are enabled; one of the two disabled is enough for 0.
        const auto aberto = [w](const char *campo, const char *botao) {
            auto *e = w->findChild<QLineEdit *>(QLatin1String(campo));
            auto *b = w->findChild<QAbstractButton *>(QLatin1String(botao));
            return int(e && b && e->isEnabled() && b->isEnabled());
        };
        // Gives the caption of the chosen option, or an empty string when the group is missing or
        // nothing in it is chosen.
        const auto escolhido = [](QButtonGroup *g) {
            return g && g->checkedButton() ? SemAtalho(g->checkedButton()->text()) : QString();
        };
        // Each arg call fills the lowest numbered markers still left, so the calls have to stay in
        // the order of the markers. The calls with two strings fill two markers in one pass.
        return QStringLiteral("titulo=%1 icones=%2 modal=%3 tipo=%4 valores=%5 arquivo=%6 senha=%7 pasta=%8 "
                              "openssl=%9")
            .arg(w->windowTitle())
            .arg(1 - SemIcones(w))
            .arg(int(QApplication::activeModalWidget() == w))
            .arg(escolhido(tipo), valores.join(u'|'))
            .arg(aberto("edtCertificadoPfx", "btnCertificadoPfx"))
            .arg(aberto("edtSenhaCertificado", "btnVisualizarSenha"))
            .arg(aberto("edtInstalacaoOpenSSL", "btnInstalacaoOpenSSL"))
            .arg(escolhido(openssl));
    }

    // The certificate choice as it is painted: its title and border, the shared certificate's
    // button, the list's titles and, per user, the kind and the colours of its cell (the background
    // beside the text, and whether white text is on it).
    void RegistraEscolha(QWidget *w, QTableView *g) {
        // The shared button may be absent altogether, so both its existence and its visibility are
        // folded into one 0 or 1 in the log.
        auto *kestrova = w->findChild<QAbstractButton *>(QStringLiteral("btnCertificadoKestrova"));
        Registra(QStringLiteral("escolha janela titulo=%1 icones=%2 modal=%3 kestrova=%4 grade=%5")
                     .arg(w->windowTitle())
                     .arg(1 - SemIcones(w))
                     .arg(int(QApplication::activeModalWidget() == w))
                     .arg(int(kestrova && kestrova->isVisible()))
                     .arg(Titulos(g)));
        QAbstractItemModel *m = g->model();
        const int usuario = Coluna(g, QStringLiteral("Usuário"));
        const int tipo = Coluna(g, QStringLiteral("Certificado Configurado"));
        // The picture is taken from the painted viewport, because the colours come from the
        // painting and need not show in the model's data.
        const QImage imagem = g->viewport()->grab().toImage();
        // On a high-density screen the picture has more pixels than the widget has units.
        // Coordinates are therefore multiplied by this ratio before a pixel is read: with a ratio
        // of 2 the point (10, 5) is read at (20, 10).
        const qreal escala = imagem.devicePixelRatio();
        for (int r = 0; usuario >= 0 && tipo >= 0 && r < m->rowCount(); ++r) {
            const QRect celula = g->visualRect(m->index(r, tipo));
            // A cell scrolled fully or partly out of view is not completely in the picture, so its
            // row is skipped and gets no line in the log.
            if (!g->viewport()->rect().contains(celula))
                continue;
            const auto cor = [&](int x, int y) { return imagem.pixelColor(QPointF(x, y).toPoint() * escala); };
            // Scans the cell until the first pure white pixel. Smoothed edges of letters are a
            // blend and do not count, so a 1 needs at least one pixel of the full colour.
            bool branco = false;
            for (int y = celula.top(); y <= celula.bottom() && !branco; ++y)
                for (int x = celula.left(); x <= celula.right() && !branco; ++x)
                    branco = cor(x, y) == QColor(Qt::white);
            // The background is read two units in from the top left corner, inside the cell's
            // border and beside the text, where no letter should cover it.
            Registra(QStringLiteral("escolha linha usuario=%1 certificado=%2 fundo=%3 branco=%4")
                         .arg(m->index(r, usuario).data().toString().trimmed(),
                              m->index(r, tipo).data().toString().trimmed(),
                              cor(celula.left() + 2, celula.top() + 2).name())
                         .arg(int(branco)));
        }
    }

    // A close of `nome` asked of the window system once the window has the focus (the window manager
    // has it then); told under `rotulo`. Asked again when neither a box nor the window's end followed.
    TPasso PassoFechaPeloSistema(const QString &rotulo, const QString &nome,
                                 std::function<void(QWidget *)> antes = {}) {
        // The lambda copies the label, the name and the callback because it runs long after this
        // function has returned. An empty `antes` is skipped. The step ends as soon as the close
        // is asked for; what came of it is left to the step placed after it.
        return {rotulo,
                [this, rotulo, nome, antes] {
                    QWidget *w = Aberta(nome);
                    // Three things hold the request back: the window not being shown, a message
                    // box being open, and the window not having the focus.
                    if (!w || Visivel<QMessageBox>() || !w->isActiveWindow())
                        return false;
                    if (antes)
                        antes(w);
                    Registra(QStringLiteral("%1 via=%2").arg(rotulo, FechaPeloSistema(w)));
                    // These two fields are what FechaDeNovoSeEsquecido works from, so one of these
                    // steps has to run before any step that calls it.
                    m_fechou = nome;
                    m_espera.start();
                    return true;
                },
                20000};
    }
    // The close asked again when, a while after it, no box came and the window is still there (a
    // request the manager dropped); false while waiting.
    bool FechaDeNovoSeEsquecido() {
        // Returns false on all paths, so a waiting step can end with it as its own result. After 5
        // seconds without an effect the close is asked for again and the clock restarted; within a
        // step limit of 20 seconds that allows about three repetitions.
        QWidget *w = Aberta(m_fechou);
        if (w && !Visivel<QMessageBox>() && m_espera.elapsed() > 5000) {
            FechaPeloSistema(w);
            m_espera.start();
        }
        return false;
    }

    // The question a system close asks, told and answered with `resposta`.
    TPasso PassoPerguntaAoFechar(const QString &rotulo, const QString &resposta) {
        // While no box is up the step keeps the request alive through FechaDeNovoSeEsquecido. Once
        // the box is there Responde takes over, and a missing answer button ends the run with code
        // 4.
        return {rotulo,
                [this, rotulo, resposta] {
                    if (!Visivel<QMessageBox>())
                        return FechaDeNovoSeEsquecido();
                    return Responde(rotulo, resposta);
                },
                20000};
    }

    // After "Não": a moment for a close the answer might have started, then whether the window and
    // the court window are still shown.
    TPasso PassoDepoisDoNao(const QString &rotulo, const QString &nome) {
        return {rotulo + QStringLiteral(" depois do nao"),
                [this, rotulo, nome] {
                    if (Visivel<QMessageBox>())
                        return false;
                    // The pause starts only once the box has gone, so the 400 ms measure what
                    // happens after the answer and not how long the box took to close. Resetting
                    // m_pausa at the end leaves it ready for the next step that uses it.
                    if (!m_pausa.isValid())
                        m_pausa.start();
                    if (m_pausa.elapsed() < 400)
                        return false;
                    m_pausa.invalidate();
                    // Both values are written even when a window has gone. The step judges
                    // nothing; the expected pair is for whoever reads the log.
                    Registra(QStringLiteral("%1 depois do nao visivel=%2 colare=%3")
                                 .arg(rotulo)
                                 .arg(int(Aberta(nome) != nullptr))
                                 .arg(int(Aberta(QStringLiteral("FrmColarePrincipal")) != nullptr)));
                    return true;
                },
                5000};
    }

    // The boxes shown on the way to a new window `nome` (the one in `m_anterior` gone), each told
    // once under `rotulo` and answered "Sim" when it asks, else with its first button; done once the
    // new window is shown with no box over it.
    TPasso PassoCaixasAte(const QString &rotulo, const QString &nome) {
        return {rotulo,
                [this, rotulo, nome] {
                    if (QMessageBox *caixa = Visivel<QMessageBox>()) {
                        // The mark is set on the box itself. The same box may still be up on later
                        // ticks and must not be told or clicked twice, while the next box is a new
                        // object without the mark and gets its own line.
                        if (!caixa->property("zuvRoteiroVista").toBool()) {
                            caixa->setProperty("zuvRoteiroVista", true);
                            // The first button is the fallback, replaced by "Sim" when the box has
                            // one. For buttons "Sim|Não" the answer is "Sim"; for a lone "OK" it
                            // is "OK".
                            QAbstractButton *b = caixa->buttons().first();
                            for (QAbstractButton *x : caixa->buttons())
                                if (SemAtalho(x->text()) == QLatin1String("Sim"))
                                    b = x;
                            Registra(QStringLiteral("%1 texto=%2 resposta=%3")
                                         .arg(rotulo, caixa->text(), SemAtalho(b->text())));
                            Clica(b);
                        }
                        return false;
                    }
                    // The new window may have the same object name as the old one, so its name
                    // alone would end the step while the old one is still there. m_anterior is a
                    // QPointer and turns null when the old window is destroyed, which is the sign
                    // waited for.
                    return !m_anterior && Aberta(nome) != nullptr;
                },
                30000};
    }

    // Once the window `nome` is gone (a box on the way told and answered), whether the court window
    // and the main window are still shown.
    TPasso PassoFechada(const QString &rotulo, const QString &nome) {
        return {rotulo + QStringLiteral(" fechada"),
                [this, rotulo, nome] {
                    if (QMessageBox *caixa = Visivel<QMessageBox>()) {
                        // A box that comes up on the way is told once, thanks to the mark on it,
                        // and answered with its first button, so the close can go on. The log line
                        // shows that the window did ask.
                        if (!caixa->property("zuvRoteiroVista").toBool()) {
                            caixa->setProperty("zuvRoteiroVista", true);
                            Registra(QStringLiteral("%1 pergunta ao fechar texto=%2").arg(rotulo, caixa->text()));
                            Clica(caixa->buttons().first());
                        }
                        return false;
                    }
                    // While the window is still shown the close may have been lost, so it is asked
                    // for again after a while.
                    if (Aberta(nome))
                        return FechaDeNovoSeEsquecido();
                    if (!m_pausa.isValid())
                        m_pausa.start();
                    // The window has gone by now. The 400 ms give the court window and the main
                    // window time to follow it, should the close have taken them along, before
                    // their state is written.
                    if (m_pausa.elapsed() < 400)
                        return false;
                    m_pausa.invalidate();
                    QWidget *p = Principal();
                    Registra(QStringLiteral("%1 fechada colare=%2 principal=%3")
                                 .arg(rotulo)
                                 .arg(int(Aberta(QStringLiteral("FrmColarePrincipal")) != nullptr))
                                 .arg(int(p && p->isVisible())));
                    return true;
                },
                20000};
    }

    // The certificate configuration, once shown with no box over it, told under `rotulo`.
    TPasso PassoConfiguracao(const QString &rotulo, int limiteMs) {
        // The limit is a parameter because the waits differ: the first configuration comes after
        // the court window's opening and is given 30 seconds, while the second is already on the
        // screen when PassoCaixasAte ends and is given 5.
        return {rotulo + QStringLiteral(" aberta"),
                [this, rotulo] {
                    QWidget *w = Aberta(QStringLiteral("FrmConfiguraCertificadoDigital"));
                    if (!w || Visivel<QMessageBox>())
                        return false;
                    Registra(rotulo + QStringLiteral(" janela ") + DescreveConfiguracao(w));
                    return true;
                },
                limiteMs};
    }

    // The main window's "COLARE" button.
    TPasso PassoColare() {
        return {QStringLiteral("COLARE"), [this] { return ClicaNaPrincipal(QStringLiteral("SpeedButton4")); },
                5000};
    }

    // The row of the grid `grade` of the window `janela` whose column `coluna` reads `texto` made
    // current, as a click on it does, and "Confirmar".
    TPasso PassoEscolheEConfirma(const QString &rotulo, const QString &janela, const QString &grade,
                                 const QString &coluna, const QString &texto) {
        return {rotulo + QStringLiteral(", Confirmar"),
                [janela, grade, coluna, texto] {
                    QWidget *w = Aberta(janela);
                    auto *g = w ? w->findChild<QTableView *>(grade) : nullptr;
                    auto *ok = w ? w->findChild<QPushButton *>(QStringLiteral("btnConfirmar")) : nullptr;
                    if (!g || !ok || Visivel<QMessageBox>())
                        return false;
                    const int c = Coluna(g, coluna);
                    const int linha = Linha(g, c, texto);
                    if (linha < 0)
                        return false;
                    g->setCurrentIndex(g->model()->index(linha, c));
                    Clica(ok);
                    return true;
                },
                5000};
    }

    // The commitments a search lists: how many, and per functional how many, "F1:n|F2:n" by
    // functional.
    static QString ResumoEmpenhos(QWidget *pesquisa) {
        // The counts sit in a QMap, which keeps its keys sorted, so the same rows give the same
        // text in whatever order the search listed them. Three rows with functionals B, A, B give
        // "A:1|B:2".
        auto *g = pesquisa->findChild<QTableView *>(QStringLiteral("gridpesquisa"));
        QAbstractItemModel *m = g ? g->model() : nullptr;
        const int c = g ? Coluna(g, QStringLiteral("Funcional")) : -1;
        QMap<QString, int> porFuncional;
        for (int r = 0; m && c >= 0 && r < m->rowCount(); ++r)
            ++porFuncional[m->index(r, c).data(Qt::DisplayRole).toString().trimmed()];
        QStringList f;
        for (auto it = porFuncional.cbegin(); it != porFuncional.cend(); ++it)
            f << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
        auto *totais = pesquisa->findChild<QLabel *>(QStringLiteral("lblTotais"));
        // A missing grid or model shows as linhas=-1, apart from an empty list, which is 0. Of the
        // totals just the part before the first run of three blanks is kept: "X   Y" gives "X".
        return QStringLiteral("linhas=%1 funcionais=%2 totais=%3")
            .arg(m ? m->rowCount() : -1)
            .arg(f.join(u'|'), totais ? totais->text().section(QStringLiteral("   "), 0, 0) : QString());
    }

    // The commitment search's totals cleared, so that the next search shows it has run; false when
    // the window is not there.
    static bool LimpaTotais(QWidget *pesquisa) {
        // Clearing and testing the same label makes it a flag: LimpaTotais empties it just before
        // a search is started, and Pesquisou finds it filled again when the search has run.
        auto *totais = pesquisa ? pesquisa->findChild<QLabel *>(QStringLiteral("lblTotais")) : nullptr;
        if (!totais)
            return false;
        totais->clear();
        return true;
    }

    // True once the totals label has a text. This says something about the latest search only when
    // LimpaTotais was called before it was started.
    static bool Pesquisou(QWidget *pesquisa) {
        auto *totais = pesquisa ? pesquisa->findChild<QLabel *>(QStringLiteral("lblTotais")) : nullptr;
        return totais && !totais->text().isEmpty();
    }

    // In the commitment search still open: "Pesquisar" with no criterion, then `funcional` typed from
    // the start of the functional's masked edit and "Pesquisar", each listing told; then Enter in that
    // edit, told whether it searched. The search is cancelled, and in the homologation window the
    // order search lists every order: the last one made current, as a click does, and Enter in the
    // grid; the order the homologation window then shows is told (or that the search stayed open).
    QList<TPasso> PassosFuncionalEPedido(const QString &pesquisa, const QString &homologacao,
                                         const QString &funcional) {
        // Expects the commitment search to be open already and leaves it closed, with the
        // homologation window still open. The window names come in as parameters and are copied
        // into the steps, which run much later.
        return {
            {QStringLiteral("Pesquisar sem critério"),
             [pesquisa] {
                 QWidget *w = Aberta(pesquisa);
                 auto *b = w ? w->findChild<QPushButton *>(QStringLiteral("BtnProcura")) : nullptr;
                 auto *emp = w ? w->findChild<QLineEdit *>(QStringLiteral("edemp")) : nullptr;
                 // LimpaTotais stands last in the chain on purpose: it is reached only when
                 // everything else is ready, so the label is not emptied on a tick that cannot
                 // start the search.
                 if (!b || !emp || Visivel<QMessageBox>() || !LimpaTotais(w))
                     return false;
                 // Takes out the commitment number an earlier step may have typed, so that this
                 // search really runs without a criterion.
                 emp->clear();
                 Clica(b);
                 return true;
             },
             5000},
            {QStringLiteral("funcional digitado, Pesquisar"),
             [this, pesquisa, funcional] {
                 SemCaixa();
                 QWidget *w = Aberta(pesquisa);
                 auto *e = w ? w->findChild<QLineEdit *>(QStringLiteral("EdFuncional")) : nullptr;
                 auto *b = w ? w->findChild<QPushButton *>(QStringLiteral("BtnProcura")) : nullptr;
                 if (!e || !b || !Pesquisou(w))
                     return false;
                 Registra(QStringLiteral("empenhos sem criterio ") + ResumoEmpenhos(w));
                 // The text is typed key by key so that the input mask handles it as it would a
                 // user's typing. Clearing a masked edit leaves the cursor's place open, hence the
                 // explicit move to position 0; from elsewhere the digits would land in later
                 // parts of the mask.
                 e->setFocus();
                 e->clear();
                 e->setCursorPosition(0);
                 QTest::keyClicks(e, funcional);
                 Registra(
                     QStringLiteral("funcional mascara=%1 mostra=%2").arg(e->inputMask(), e->displayText()));
                 // Emptied after the old result was logged and before the click, so that the next
                 // step's Pesquisou can only be satisfied by the new search.
                 LimpaTotais(w);
                 Clica(b);
                 return true;
             },
             10000},
            {QStringLiteral("listados pelo funcional, Enter no funcional"),
             [this, pesquisa, funcional] {
                 SemCaixa();
                 QWidget *w = Aberta(pesquisa);
                 auto *e = w ? w->findChild<QLineEdit *>(QStringLiteral("EdFuncional")) : nullptr;
                 if (!e || !Pesquisou(w))
                     return false;
                 Registra(QStringLiteral("empenhos funcional=%1 ").arg(funcional) + ResumoEmpenhos(w));
                 // Cleared again before Enter is pressed, so a filled label afterwards can only
                 // come from a search that Enter started.
                 LimpaTotais(w);
                 e->setFocus();
                 QTest::keyClick(e, Qt::Key_Return);
                 m_espera.start();
                 return true;
             },
             10000},
            {QStringLiteral("Enter no funcional pesquisou?"),
             [this, pesquisa] {
                 SemCaixa();
                 QWidget *w = Aberta(pesquisa);
                 if (!w)
                     return false;
                 // That Enter did not search can be shown only by waiting. The step ends as soon
                 // as the label is filled, or after 1.5 seconds with it still empty, and logs 1 or
                 // 0 accordingly.
                 if (!Pesquisou(w) && m_espera.elapsed() < 1500)
                     return false;
                 Registra(QStringLiteral("funcional enter pesquisou=%1").arg(int(Pesquisou(w))));
                 w->close();
                 return true;
             },
             5000},
            {QStringLiteral("pesquisa de pedido"),
             [pesquisa, homologacao] {
                 if (Aberta(pesquisa) || Visivel<QMessageBox>())
                     return false;
                 QWidget *w = Aberta(homologacao);
                 // The button is looked for inside the order tab and not in the whole window, so a
                 // button of the same name on another tab could not be taken by mistake.
                 QWidget *aba = w ? w->findChild<QWidget *>(QStringLiteral("Tabpedido")) : nullptr;
                 auto *b = aba ? aba->findChild<QAbstractButton *>(QStringLiteral("pesqpedido")) : nullptr;
                 if (!b)
                     return false;
                 Clica(b);
                 return true;
             },
             5000},
            {QStringLiteral("Pesquisar pedidos"),
             [this] {
                 SemCaixa();
                 QWidget *w = Aberta(QStringLiteral("FrmPesqPedido"));
                 auto *b = w ? w->findChild<QPushButton *>(QStringLiteral("BTNPROCURA")) : nullptr;
                 if (!b)
                     return false;
                 Clica(b);
                 return true;
             },
             5000},
            {QStringLiteral("último pedido sob o cursor, Enter"),
             [this] {
                 SemCaixa();
                 QWidget *w = Aberta(QStringLiteral("FrmPesqPedido"));
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("DBGrid1")) : nullptr;
                 const int c = g ? Coluna(g, QStringLiteral("Número")) : -1;
                 // A grid without the "Número" column or without rows means that the listing has
                 // not come yet, so the step waits.
                 if (c < 0 || g->model()->rowCount() == 0)
                     return false;
                 // The last row is chosen so that the choice can be recognised: if there are
                 // several orders and Enter confirmed the first one, the number shown afterwards
                 // would differ from the one logged here. With 12 rows the index is 11.
                 const int linha = g->model()->rowCount() - 1;
                 const QModelIndex i = g->model()->index(linha, c);
                 g->setCurrentIndex(i);
                 const QString pedido = i.data(Qt::DisplayRole).toString().trimmed();
                 Registra(QStringLiteral("pedidos linhas=%1 sob o cursor=%2 linha=%3")
                              .arg(g->model()->rowCount())
                              .arg(pedido)
                              .arg(linha));
                 // The key goes to the grid with the focus on it, as after a user's click.
                 // m_espera then gives the window time to close, which the next step measures.
                 g->setFocus();
                 QTest::keyClick(g, Qt::Key_Return);
                 m_espera.start();
                 return true;
             },
             10000},
            {QStringLiteral("pedido confirmado"),
             [this, homologacao] {
                 SemCaixa();
                 // The search window is allowed 1.5 seconds to close after Enter. If it is still
                 // open then, that is logged and the window closed by the script, so the rest of
                 // the scenario can run either way.
                 if (QWidget *w = Aberta(QStringLiteral("FrmPesqPedido"))) {
                     if (m_espera.elapsed() < 1500)
                         return false;
                     Registra(QStringLiteral("pedido enter pesquisa aberta"));
                     w->close();
                     return true;
                 }
                 QWidget *h = Aberta(homologacao);
                 auto *e = h ? h->findChild<QLineEdit *>(QStringLiteral("edtpedido")) : nullptr;
                 auto *dados = h ? h->findChild<QLabel *>(QStringLiteral("edtpedidoDados")) : nullptr;
                 // A "?" stands for an edit that was not found, so it cannot be mistaken for one
                 // that is empty. The details may run over several lines and just the first is
                 // written.
                 Registra(QStringLiteral("pedido confirmado edit=%1 dados=%2")
                              .arg(e ? e->text() : QStringLiteral("?"),
                                   dados ? dados->text().section(u'\n', 0, 0) : QString()));
                 return true;
             },
             5000},
        };
    }

    // A double click in the grid `grade` of the window `janela`, as a user's: on the row whose column
    // `coluna` reads `texto`, or, `abaixo`, below the last row once that row is made current as a click
    // does. Told under `rotulo` with the row current before it; then the window is given a moment to
    // close, and when it stays open that is told and "Confirmar" clicked, so the run goes on.
    QList<TPasso> PassosDuploClique(const QString &rotulo, const QString &janela, const QString &grade,
                                    const QString &coluna, const QString &texto, bool abaixo) {
        // Returns two steps that belong together: the first clicks and starts m_espera, the second
        // reads that clock and reports. They have to be added to the list one after the other.
        return {
            {rotulo + QStringLiteral(", duplo clique"),
             [this, rotulo, janela, grade, coluna, texto, abaixo] {
                 QWidget *w = Aberta(janela);
                 auto *g = w ? w->findChild<QTableView *>(grade) : nullptr;
                 // The double click is delivered to the native window, so the window has to be
                 // active and no box may lie over it.
                 if (!g || !g->model() || Visivel<QMessageBox>() || !w->isActiveWindow())
                     return false;
                 const int c = Coluna(g, coluna);
                 const int linha = Linha(g, c, texto);
                 if (linha < 0)
                     return false;
                 // The current row is read before anything is changed, so the log shows where the
                 // cursor stood when the window opened; -1 means that there was none.
                 const int antes = g->currentIndex().row();
                 QPoint ponto = g->visualRect(g->model()->index(linha, c)).center();
                 // For a double click in the empty area the row is made current first, as the
                 // click itself will hit no row. The point keeps its horizontal place and goes 10
                 // units below the last row: a last row ending at 89 gives 99.
                 if (abaixo) {
                     g->setCurrentIndex(g->model()->index(linha, c));
                     const QModelIndex ultima = g->model()->index(g->model()->rowCount() - 1, c);
                     ponto = QPoint(ponto.x(), g->visualRect(ultima).bottom() + 10);
                 }
                 // "cabe" tells whether the chosen point lies inside the visible part of the grid.
                 // A 0 there explains a double click without effect, for instance when the rows
                 // fill the whole grid.
                 Registra(QStringLiteral("%1 duplo clique linha=%2 atual antes=%3 abaixo=%4 cabe=%5")
                              .arg(rotulo)
                              .arg(linha)
                              .arg(antes)
                              .arg(int(abaixo))
                              .arg(int(g->viewport()->rect().contains(ponto))));
                 // through the window, as the window system hands a double click: press, release, then
                 // the second press with the double click
                 QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, g->viewport()->mapTo(w, ponto));
                 // The next step counts its 1.5 seconds from here.
                 m_espera.start();
                 return true;
             },
             30000},
            {rotulo + QStringLiteral(", depois do duplo clique"),
             [this, rotulo, janela] {
                 QWidget *w = Aberta(janela);
                 // Ends at once when the window has closed; otherwise it waits the full 1.5
                 // seconds before calling it open.
                 if (w && m_espera.elapsed() < 1500)
                     return false;
                 Registra(QStringLiteral("%1 depois do duplo clique aberta=%2")
                              .arg(rotulo)
                              .arg(int(w != nullptr)));
                 // The double click did not close the window, which the log has already told.
                 // "Confirmar" does it instead, so the following steps find the state they expect.
                 if (w)
                     Clica(w->findChild<QPushButton *>(QStringLiteral("btnConfirmar")));
                 return true;
             },
             5000},
        };
    }

    // From the court window's "Anexar documentos" menu, the homologation PDF window and its
    // commitment search: "Pesquisar" (with ZUVGO_ROTEIRO_EMPENHO typed as the commitment number) over a
    // database that refuses the query, or with a number that is none, shows why in a box, the
    // search window stays open and the user closes it, the homologation window and the court window,
    // and ends the program with "Sair".
    void MontaPesquisaRecusada() {
        // Built in two halves. The first runs up to the refused search and then depends on the
        // environment: without a functional the search window is closed there, and with one
        // PassosFuncionalEPedido is put in between. The second half closes the windows from the
        // inside out.
        const QString homologacao = QStringLiteral("FrmAnexarPDFHomologacao");
        const QString pesquisa = QStringLiteral("FrmLocalizaEmpenho");
        // the commitment number typed before "Pesquisar" (none: the search of every commitment)
        const QString numero = qEnvironmentVariable("ZUVGO_ROTEIRO_EMPENHO");
        // the part of a functional typed once the refused search is told (none: the search is closed)
        const QString funcional = qEnvironmentVariable("ZUVGO_ROTEIRO_FUNCIONAL");
        m_passos = {
            PassoPrincipal(),
            PassoColare(),
            {QStringLiteral("PDF De Homologação"),
             [this] {
                 SemCaixa();
                 QWidget *colare = Aberta(QStringLiteral("FrmColarePrincipal"));
                 auto *rep = colare ? colare->findChild<QLabel *>(QStringLiteral("lblRepresentacao")) : nullptr;
                 QAction *a = colare ? AcaoDoMenu(colare, QStringLiteral("PDF De Homologação")) : nullptr;
                 // The menu is used only after a representation has been chosen, which the label's
                 // text shows. The action is triggered through the event loop, since the window it
                 // opens may be modal.
                 if (!rep || rep->text().isEmpty() || !a)
                     return false;
                 QMetaObject::invokeMethod(a, "trigger", Qt::QueuedConnection);
                 return true;
             },
             30000},
            {QStringLiteral("pesquisa de empenho"),
             [homologacao] {
                 QWidget *w = Aberta(homologacao);
                 QWidget *aba = w ? w->findChild<QWidget *>(QStringLiteral("tabEmpenho")) : nullptr;
                 auto *b = aba ? aba->findChild<QAbstractButton *>(QStringLiteral("btnPesquisaEmpenho")) : nullptr;
                 if (!b || Visivel<QMessageBox>())
                     return false;
                 Clica(b);
                 return true;
             },
             5000},
            {QStringLiteral("Pesquisar"),
             [pesquisa, numero] {
                 QWidget *w = Aberta(pesquisa);
                 auto *b = w ? w->findChild<QPushButton *>(QStringLiteral("BtnProcura")) : nullptr;
                 auto *emp = w ? w->findChild<QLineEdit *>(QStringLiteral("edemp")) : nullptr;
                 if (!b || !emp || Visivel<QMessageBox>())
                     return false;
                 // Without a number the edit is left as the window opened it and the search runs
                 // over everything.
                 if (!numero.isEmpty())
                     emp->setText(numero);
                 Clica(b);
                 return true;
             },
             5000},
            {QStringLiteral("recusa"), [this] { return Caixa(QStringLiteral("pesquisa recusa")); }, 10000},
            {QStringLiteral("pesquisa segue aberta"),
             [this, pesquisa, funcional] {
                 if (Visivel<QMessageBox>())
                     return false;
                 QWidget *w = Aberta(pesquisa);
                 Registra(QStringLiteral("pesquisa aberta=%1").arg(int(w != nullptr)));
                 // With a functional to type the search window has to stay open, as the steps
                 // added next work in it and close it themselves.
                 if (w && funcional.isEmpty())
                     w->close();
                 return true;
             },
             5000},
        };
        if (!funcional.isEmpty())
            m_passos += PassosFuncionalEPedido(pesquisa, homologacao, funcional);
        // Kept apart from the list above so that the steps for the functional can be added between
        // the refusal and the closing of the windows.
        m_passos += QList<TPasso>{
            {QStringLiteral("homologação fechada"),
             [homologacao, pesquisa] {
                 if (Aberta(pesquisa) || Visivel<QMessageBox>())
                     return false;
                 // Asks for the close and ends without waiting. The next step looks for the window
                 // again and holds until it has gone.
                 if (QWidget *w = Aberta(homologacao))
                     w->close();
                 return true;
             },
             5000},
            {QStringLiteral("janela do Colare fechada"),
             [homologacao] {
                 if (Aberta(homologacao))
                     return false;
                 QWidget *colare = Aberta(QStringLiteral("FrmColarePrincipal"));
                 // The close is asked for on each tick until the window is no longer shown; the
                 // step succeeds on the first tick that does not find it.
                 if (colare) {
                     colare->close();
                     return false;
                 }
                 return true;
             },
             5000},
        };
        m_passos += PassosSair();
    }

    // The court's consultation opened from the court window over a database that refuses its list: the
    // box told, then whether the consultation and the court window are still open; then both closed.
    void MontaConsultaRecusada() {
        // The box after the click is required: its step has 10 seconds, and without a box the run
        // ends as timed out. What stays open after it is only reported.
        m_passos = {
            PassoPrincipal(),
            PassoColare(),
            {QStringLiteral("Consulta"),
             [this] {
                 SemCaixa();
                 QWidget *colare = Aberta(QStringLiteral("FrmColarePrincipal"));
                 auto *rep = colare ? colare->findChild<QLabel *>(QStringLiteral("lblRepresentacao")) : nullptr;
                 // The consultation is opened only after the representation is known, so the box
                 // that follows comes from the list and not from the start-up chain, where
                 // SemCaixa would end the run.
                 if (!rep || rep->text().isEmpty())
                     return false;
                 return ClicaEm(colare, QStringLiteral("btnConsulta"));
             },
             30000},
            {QStringLiteral("recusa"), [this] { return Caixa(QStringLiteral("consulta recusa")); }, 10000},
            {QStringLiteral("depois da recusa"),
             [this] {
                 if (Visivel<QMessageBox>())
                     return false;
                 // Written once the box has gone, so a window that closes itself as soon as the
                 // message is dismissed may already show as 0.
                 Registra(QStringLiteral("consulta depois aberta=%1 colare=%2")
                              .arg(int(Aberta(QStringLiteral("FrmConsulta")) != nullptr))
                              .arg(int(Aberta(QStringLiteral("FrmColarePrincipal")) != nullptr)));
                 return true;
             },
             5000},
            {QStringLiteral("janela do Colare fechada"),
             [this] {
                 // Closing may bring up further boxes. Each one is told and answered, and the step
                 // goes on from there; the court window's close is asked for again on the ticks
                 // without a box.
                 if (Caixa(QStringLiteral("consulta caixa")))
                     return false;
                 QWidget *colare = Aberta(QStringLiteral("FrmColarePrincipal"));
                 if (colare) {
                     colare->close();
                     return false;
                 }
                 return true;
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // A user of the demo without a certificate opens the court window: the certificate configuration
    // comes first, telling that leaving ends the court module. A system close asks, and "Não" keeps
    // it; the user saves an "A3" certificate, the court refuses that kind, the user asks to configure
    // again and the configuration opens on "A3"; a system close now leaves without asking, and the
    // court window, with no representation, closes while the module goes on.
    void MontaCertificadoSemCadastro() {
        // The configuration opens twice in this scenario under the same object name. m_anterior
        // keeps the first of them, so that PassoCaixasAte can tell the second window from the one
        // being saved.
        const QString config = QStringLiteral("FrmConfiguraCertificadoDigital");
        m_passos = {
            PassoPrincipal(),
            PassoColare(),
            PassoConfiguracao(QStringLiteral("config1"), 30000),
            PassoFechaPeloSistema(QStringLiteral("config1 fechar"), config),
            PassoPerguntaAoFechar(QStringLiteral("config1 pergunta"), QStringLiteral("Não")),
            PassoDepoisDoNao(QStringLiteral("config1"), config),
            {QStringLiteral("A3"),
             [config] {
                 QWidget *w = Aberta(config);
                 auto *tipo = w ? w->findChild<QButtonGroup *>(QStringLiteral("rgpTipoCertificado")) : nullptr;
                 // The kind is chosen by the button's id in the group, 1, and the next step checks
                 // checkedId() for the same value. The click is queued, so the choice cannot be
                 // tested within this step.
                 if (!tipo || !tipo->button(1) || Visivel<QMessageBox>())
                     return false;
                 Clica(tipo->button(1));
                 return true;
             },
             5000},
            {QStringLiteral("A3 escolhido, Salvar"),
             [this, config] {
                 QWidget *w = Aberta(config);
                 auto *tipo = w ? w->findChild<QButtonGroup *>(QStringLiteral("rgpTipoCertificado")) : nullptr;
                 if (!tipo || tipo->checkedId() != 1)
                     return false;
                 // Has to be set before the save is clicked. PassoCaixasAte waits for this very
                 // window to be destroyed before it accepts the configuration that opens
                 // afterwards.
                 m_anterior = w;
                 // The window is described before the click is delivered, so the line shows the
                 // state that is about to be saved.
                 return ClicouEConta(config, QStringLiteral("btnSalvar"),
                                     QStringLiteral("config1 a3 janela ") + DescreveConfiguracao(w));
             },
             5000},
            PassoCaixasAte(QStringLiteral("config2 caixa"), config),
            PassoConfiguracao(QStringLiteral("config2"), 5000),
            PassoFechaPeloSistema(QStringLiteral("config2 fechar"), config),
            PassoFechada(QStringLiteral("config2"), config),
        };
        m_passos += PassosSair();
    }

    // A court representative opens the court window: the certificate choice comes first, telling that
    // leaving ends the court module, with each user's kind of certificate painted. A system close asks
    // and "Não" keeps it; the demo user's certificate is chosen and the court is reached. Then
    // "Configurações" / "Certificado Digial" shows that certificate (the password typed masked, the
    // OpenSSL folder under its caption), and a system close leaves it without asking, the court
    // window staying; "Ver Representações" shows the court's reply, unwrapped, on its own page.
    void MontaCertificados() {
        // Steps for four windows, in the order they cover each other: the choice, the court
        // window, the configuration and the view of the representations. Each is closed before the
        // next is opened from the court window's menu.
        const QString escolha = QStringLiteral("FrmSelecionaCertificado");
        const QString config = QStringLiteral("FrmConfiguraCertificadoDigital");
        const QString vista = QStringLiteral("FrmVisualizaRepresentacoes");
        const QString colare = QStringLiteral("FrmColarePrincipal");
        m_passos = {
            PassoPrincipal(),
            PassoColare(),
            {QStringLiteral("escolha do certificado"),
             [this, escolha] {
                 QWidget *w = Aberta(escolha);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdUsuarios")) : nullptr;
                 // An empty grid counts as not ready, so the picture taken by RegistraEscolha is
                 // of a list that has rows.
                 if (!g || !g->model() || g->model()->rowCount() == 0 || Visivel<QMessageBox>())
                     return false;
                 RegistraEscolha(w, g);
                 return true;
             },
             30000},
            PassoFechaPeloSistema(QStringLiteral("escolha fechar"), escolha),
            PassoPerguntaAoFechar(QStringLiteral("escolha pergunta"), QStringLiteral("Não")),
            PassoDepoisDoNao(QStringLiteral("escolha"), escolha),
        };
        // The double click goes below the last row, with the demo user's row made current
        // beforehand, so it tests that the current row is what gets confirmed.
        m_passos += PassosDuploClique(QStringLiteral("escolha demo"), escolha, QStringLiteral("grdUsuarios"),
                                      QStringLiteral("Usuário"), QStringLiteral("demo"), true);
        m_passos += QList<TPasso>{
            {QStringLiteral("representação escolhida"),
             [this, colare] {
                 SemCaixa();
                 QWidget *w = Aberta(colare);
                 auto *rep = w ? w->findChild<QLabel *>(QStringLiteral("lblRepresentacao")) : nullptr;
                 // A modal window still open means that the choice is not finished, even if the
                 // label already has a text.
                 if (!rep || rep->text().isEmpty() || QApplication::activeModalWidget())
                     return false;
                 // the token's fetch follows the choice; a failure would show a box and close
                 if (!m_pausa.isValid())
                     m_pausa.start();
                 if (m_pausa.elapsed() < 1000)
                     return false;
                 m_pausa.invalidate();
                 // The caption has to match the menu's own spelling letter for letter, or the
                 // action is not found.
                 QAction *a = AcaoDoMenu(w, QStringLiteral("Certificado Digial"));
                 if (!a)
                     return false;
                 Registra(QStringLiteral("colare escolhida representacao=") + rep->text());
                 QMetaObject::invokeMethod(a, "trigger", Qt::QueuedConnection);
                 return true;
             },
             30000},
            {QStringLiteral("configuração do certificado em uso"),
             [this, config] {
                 QWidget *w = Aberta(config);
                 auto *senha = w ? w->findChild<QLineEdit *>(QStringLiteral("edtSenhaCertificado")) : nullptr;
                 auto *pasta = w ? w->findChild<QLineEdit *>(QStringLiteral("edtInstalacaoOpenSSL")) : nullptr;
                 if (!senha || !pasta || Visivel<QMessageBox>())
                     return false;
                 Registra(QStringLiteral("config3 janela ") + DescreveConfiguracao(w));
                 QStringList rotulos;
                 // The folder's caption is found through its buddy relation and not by name: a
                 // label counts when it is tied to this edit. Several such labels would be joined
                 // with "|", and none gives an empty text.
                 for (QLabel *l : w->findChildren<QLabel *>())
                     if (l->buddy() == pasta)
                         rotulos << QStringLiteral("%1 visivel=%2").arg(l->text()).arg(int(l->isVisible()));
                 senha->setFocus();
                 QTest::keyClicks(senha, QStringLiteral("segredo"));
                 // displayText gives what the edit shows and not what it holds, so a masked field
                 // yields its mask characters here instead of the typed word.
                 Registra(QStringLiteral("config3 senha mostra=%1 rotulo pasta=%2 marcador=%3")
                              .arg(senha->displayText(), rotulos.join(u'|'), pasta->placeholderText()));
                 return true;
             },
             20000},
            PassoFechaPeloSistema(QStringLiteral("config3 fechar"), config),
            PassoFechada(QStringLiteral("config3"), config),
            {QStringLiteral("Ver Representações"),
             [colare] {
                 QWidget *w = Aberta(colare);
                 QAction *a = AcaoDoMenu(w, QStringLiteral("Ver Representações"));
                 // A message box or any other modal window holds this step back, since the menu
                 // belongs to the court window underneath.
                 if (!a || Visivel<QMessageBox>() || QApplication::activeModalWidget())
                     return false;
                 QMetaObject::invokeMethod(a, "trigger", Qt::QueuedConnection);
                 return true;
             },
             5000},
            {QStringLiteral("representações vistas"),
             [this, vista] {
                 SemCaixa();
                 QWidget *w = Aberta(vista);
                 auto *abas = w ? w->findChild<QTabWidget *>(QStringLiteral("pgcRepresentacoes")) : nullptr;
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdRepresentacoes")) : nullptr;
                 auto *resposta = w ? w->findChild<QWidget *>(QStringLiteral("tbsResponse")) : nullptr;
                 if (!abas || !g || !resposta)
                     return false;
                 QStringList paginas;
                 // All pages are listed, whether or not their tabs can be seen; "abas" in the log
                 // says whether the tab bar itself is shown.
                 for (int i = 0; i < abas->count(); ++i)
                     paginas << abas->tabText(i);
                 auto *usuario = w->findChild<QLabel *>(QStringLiteral("lblUsuario"));
                 Registra(QStringLiteral("vista janela titulo=%1 abas=%2 paginas=%3 grade=%4 %5")
                              .arg(w->windowTitle())
                              .arg(int(abas->tabBar()->isVisible()))
                              .arg(paginas.join(u'|'), Titulos(g), usuario ? usuario->text() : QString()));
                 // the reply's page, as a click on its tab shows it
                 if (abas->indexOf(resposta) >= 0)
                     abas->setCurrentWidget(resposta);
                 return true;
             },
             30000},
            {QStringLiteral("resposta do tribunal"),
             [this, vista] {
                 QWidget *w = Aberta(vista);
                 auto *memo = w ? w->findChild<QPlainTextEdit *>(QStringLiteral("mmoResponse")) : nullptr;
                 if (!memo)
                     return false;
                 // Replaced below only when the text can be seen, so a reply whose page was not
                 // brought to the front is reported as hidden.
                 QString linha = QStringLiteral("vista resposta oculta");
                 if (memo->isVisible()) {
                     int linhas = 0;
                     // Adds up the lines that the layout made out of each paragraph. Where nothing
                     // is wrapped each block is one line and the two numbers agree: 5 blocks give
                     // 5 lines. Wrapping makes the second number larger.
                     for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
                         linhas += b.layout() ? b.layout()->lineCount() : 0;
                     // A horizontal scroll range above 0 is the other sign of unwrapped text, as
                     // the long lines then run past the edge. The first 40 characters are enough
                     // to recognise the reply.
                     linha = QStringLiteral("vista resposta blocos=%1 linhas=%2 rolagem=%3 texto=%4")
                                 .arg(memo->document()->blockCount())
                                 .arg(linhas)
                                 .arg(int(memo->horizontalScrollBar()->maximum() > 0))
                                 .arg(memo->toPlainText().left(40));
                 }
                 return ClicouEConta(vista, QStringLiteral("btnConfirmar"), linha);
             },
             5000},
            {QStringLiteral("representações fechadas, fechar o Colare"),
             [colare, vista] {
                 if (Aberta(vista) || Visivel<QMessageBox>())
                     return false;
                 // The close is queued because it may ask something or run its own event loop. The
                 // last step of the list waits until the window is no longer shown.
                 QWidget *w = Aberta(colare);
                 if (w)
                     QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
                 return true;
             },
             5000},
            {QStringLiteral("janela do Colare fechada"), [colare] { return !Aberta(colare); }, 5000},
        };
        m_passos += PassosSair();
    }

    // The demo court returns two representations (ZUVGO_DEMO_REPRESENTACOES=2): the court window opens
    // on their choice, which has no border icons and no cancel; a system close keeps it; the second
    // representation is confirmed and the court window shows it, its profile offering another choice.
    void MontaRepresentacoes() {
        // The same choice window is used twice: first through a double click on a row, then,
        // offered again from the profile menu, through one below the rows. Between the two the
        // filter on the first window counts the closes it receives.
        const QString escolha = QStringLiteral("FrmSelecionaRepresentacao");
        const QString colare = QStringLiteral("FrmColarePrincipal");
        m_passos = {
            PassoPrincipal(),
            PassoColare(),
            {QStringLiteral("escolha da representação"),
             [this, escolha] {
                 QWidget *w = Aberta(escolha);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdRepresentacoes")) : nullptr;
                 // Fewer than two rows would leave nothing to choose, so the step waits for both
                 // and runs into its limit if the list stays shorter.
                 if (!g || !g->model() || g->model()->rowCount() < 2 || Visivel<QMessageBox>())
                     return false;
                 QStringList linhas;
                 // Writes the rows as "code:name" in the grid's order. The columns are looked up
                 // by title on each row, so their position does not matter.
                 for (int r = 0; r < g->model()->rowCount(); ++r)
                     linhas << g->model()->index(r, Coluna(g, QStringLiteral("Código"))).data().toString() + u':' +
                                   g->model()->index(r, Coluna(g, QStringLiteral("Representação"))).data().toString();
                 auto *usuario = w->findChild<QLabel *>(QStringLiteral("lblUsuario"));
                 Registra(QStringLiteral("selecao janela titulo=%1 icones=%2 modal=%3 grade=%4 %5 linhas=%6")
                              .arg(w->windowTitle())
                              .arg(1 - SemIcones(w))
                              .arg(int(QApplication::activeModalWidget() == w))
                              .arg(Titulos(g), usuario ? usuario->text() : QString(), linhas.join(u'|')));
                 // The window is to survive a close, and then nothing visible tells that the
                 // request arrived. The event filter counts the close events instead; the counter
                 // is cleared before the filter is installed so that it starts from 0.
                 m_vigiada = w;
                 m_fechamentos = 0;
                 w->installEventFilter(this);
                 return true;
             },
             30000},
            PassoFechaPeloSistema(QStringLiteral("selecao fechar"), escolha),
            {QStringLiteral("escolha depois do fechamento"),
             [this, escolha] {
                 // once the window has had the close, a moment for what it starts
                 if (m_fechamentos == 0)
                     return FechaDeNovoSeEsquecido();
                 // The wait begins once the close event has been seen. Without that, an unanswered
                 // request would look like a window that refused to close.
                 if (!m_pausa.isValid())
                     m_pausa.start();
                 if (m_pausa.elapsed() < 400)
                     return false;
                 m_pausa.invalidate();
                 Registra(QStringLiteral("selecao depois de fechar visivel=%1 caixas=%2")
                              .arg(int(Aberta(escolha) != nullptr))
                              .arg(int(Visivel<QMessageBox>() != nullptr)));
                 return true;
             },
             20000},
        };
        // Here the double click falls on the row itself, so the last argument is false and no row
        // is made current beforehand.
        m_passos += PassosDuploClique(QStringLiteral("selecao Controle Interno"), escolha,
                                      QStringLiteral("grdRepresentacoes"), QStringLiteral("Representação"),
                                      QStringLiteral("Controle Interno"), false);
        m_passos += QList<TPasso>{
            {QStringLiteral("representação escolhida"),
             [this, colare] {
                 SemCaixa();
                 QWidget *w = Aberta(colare);
                 auto *rep = w ? w->findChild<QLabel *>(QStringLiteral("lblRepresentacao")) : nullptr;
                 auto *perfil = w ? w->findChild<QMenu *>(QStringLiteral("ppmPerfilUsuario")) : nullptr;
                 if (!rep || !perfil || rep->text().isEmpty() || QApplication::activeModalWidget())
                     return false;
                 // the token's fetch follows the choice; a failure would show a box and close
                 if (!m_pausa.isValid())
                     m_pausa.start();
                 if (m_pausa.elapsed() < 1000)
                     return false;
                 m_pausa.invalidate();
                 // Three outcomes in one number: -1 when the profile menu has no such entry, 0
                 // when it is disabled, 1 when another choice is offered.
                 int trocar = -1;
                 for (QAction *a : perfil->actions())
                     if (a->text() == QStringLiteral("Trocar Representação"))
                         trocar = int(a->isEnabled());
                 Registra(QStringLiteral("colare escolhida representacao=%1 trocar=%2").arg(rep->text()).arg(trocar));
                 // Opens the choice again for the next two steps. The trigger is queued, as the
                 // choice window runs its own loop.
                 for (QAction *a : perfil->actions())
                     if (a->text() == QStringLiteral("Trocar Representação"))
                         QMetaObject::invokeMethod(a, "trigger", Qt::QueuedConnection);
                 return true;
             },
             30000},
        };
        // the choice offered again: the other one made current and a double click below the rows
        m_passos +=
            PassosDuploClique(QStringLiteral("troca Gestor"), escolha, QStringLiteral("grdRepresentacoes"),
                              QStringLiteral("Representação"), QStringLiteral("Gestor"), true);
        m_passos += QList<TPasso>{
            {QStringLiteral("representação trocada"),
             [this, colare, escolha] {
                 SemCaixa();
                 QWidget *w = Aberta(colare);
                 auto *rep = w ? w->findChild<QLabel *>(QStringLiteral("lblRepresentacao")) : nullptr;
                 // The label already has a text from the first choice, so it cannot show that the
                 // second one is finished. The step waits for the choice window and any modal
                 // window to be gone instead.
                 if (!rep || Aberta(escolha) || QApplication::activeModalWidget())
                     return false;
                 if (!m_pausa.isValid())
                     m_pausa.start();
                 if (m_pausa.elapsed() < 1000)
                     return false;
                 m_pausa.invalidate();
                 Registra(QStringLiteral("colare trocada representacao=") + rep->text());
                 QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
                 return true;
             },
             30000},
            {QStringLiteral("janela do Colare fechada"), [colare] { return !Aberta(colare); }, 5000},
        };
        m_passos += PassosSair();
    }

    // Counts the close events of the watched window and otherwise leaves the event alone: the base
    // class returns false, so the window still handles the close itself. When the window is
    // destroyed m_vigiada turns null and matches nothing more.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (o == m_vigiada && e->type() == QEvent::Close)
            ++m_fechamentos;
        return QObject::eventFilter(o, e);
    }

    // The generation screen: the type's drop-down opened and Esc pressed on its list, as a key of the
    // window system; the script tells whether the list and the screen are still shown, then closes it.
    void MontaEscNaLista() {
        // Gives the type's box only while the screen is visible, so a null from it serves two
        // purposes: the steps wait on it, and the last one reads it as a closed screen.
        auto tipo = [] {
            QWidget *tela = Janela(QStringLiteral("FrmGeraTorvim"));
            return tela && tela->isVisible() ? tela->findChild<QComboBox *>(QStringLiteral("ComboTipo"))
                                             : nullptr;
        };
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("Gerar TXT"), [this] { return ClicaNaPrincipal(QStringLiteral("btnGerar")); },
             5000},
            {QStringLiteral("abrir a lista do tipo"),
             [tipo] {
                 QComboBox *c = tipo();
                 if (!c)
                     return false;
                 // Opens the list without a click on the arrow. That the list is really up is
                 // checked in the next step, since its window needs a moment.
                 c->showPopup();
                 return true;
             },
             30000},
            {QStringLiteral("Esc na lista"),
             [this, tipo] {
                 QComboBox *c = tipo();
                 // The list of a combo box is shown in a popup window of its own, which window()
                 // reaches from the view. The native handle is needed because the key is to enter
                 // there as a key from the window system would, not be handed to a widget.
                 QWidget *lista = c ? c->view()->window() : nullptr;
                 if (!lista || !lista->isVisible() || !lista->windowHandle())
                     return false;
                 QTest::keyClick(lista->windowHandle(), Qt::Key_Escape);
                 m_espera.start();
                 return true;
             },
             10000},
            {QStringLiteral("depois do Esc"),
             [this, tipo] {
                 // That the screen stayed open can be judged only after a while, hence the fixed
                 // wait.
                 if (m_espera.elapsed() < 1500)
                     return false;
                 QComboBox *c = tipo();
                 // When the screen has gone c is null and both values are 0. An Esc that closed
                 // just the list shows as lista_aberta=0 tela_aberta=1.
                 Registra(QStringLiteral("depois do esc lista_aberta=%1 tela_aberta=%2")
                              .arg(int(c && c->view()->window()->isVisible()))
                              .arg(int(c != nullptr)));
                 // The close is asked for once, through the MDI frame when there is one. The step
                 // after it waits until no widget of this name exists, so hiding the screen would
                 // not satisfy it.
                 if (QWidget *tela = Janela(QStringLiteral("FrmGeraTorvim"))) {
                     auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget());
                     QMetaObject::invokeMethod(sub ? static_cast<QWidget *>(sub) : tela, "close",
                                               Qt::QueuedConnection);
                 }
                 return true;
             },
             10000},
            {QStringLiteral("tela fechada"), [] { return !Janela(QStringLiteral("FrmGeraTorvim")); }, 10000},
        };
        m_passos += PassosSair();
    }

    // The generation screen: a monthly run of March of the main entity started, the screen closed while
    // it runs; the question is answered "Sim": the run stops and the screen closes.
    void MontaFecharGeracao() {
        // The close has to fall while the run is going on. The scenario therefore waits for the
        // first entry in the file list, and does not go by time.
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("Gerar TXT"), [this] { return ClicaNaPrincipal(QStringLiteral("btnGerar")); },
             5000},
            {QStringLiteral("mensal de março, Confirmar"),
             [] {
                 QWidget *tela = Janela(QStringLiteral("FrmGeraTorvim"));
                 if (!tela || !tela->isVisible())
                     return false;
                 auto *tipo = tela->findChild<QComboBox *>(QStringLiteral("ComboTipo"));
                 auto *mes = tela->findChild<QComboBox *>(QStringLiteral("ComboMes"));
                 auto *entidade = tela->findChild<QComboBox *>(QStringLiteral("comboEntidade"));
                 auto *pasta = tela->findChild<QLineEdit *>(QStringLiteral("EdCaminho"));
                 auto *ok = tela->findChild<QPushButton *>(QStringLiteral("BtnOk"));
                 if (!tipo || !mes || !entidade || !pasta || !ok)
                     return false;
                 // Setting the index alone would not tell the screen of a user's choice, so
                 // activated is emitted too. The month comes after it, because the choice of the
                 // type may change what the month box offers or allows.
                 tipo->setCurrentIndex(1);
                 emit tipo->activated(1);
                 mes->setCurrentIndex(2);
                 // The entity is found by the beginning of its item, the code followed by a dash,
                 // so the rest of the name can change without touching the script.
                 entidade->setCurrentIndex(entidade->findText(QStringLiteral("0001-"), Qt::MatchStartsWith));
                 pasta->setText(qEnvironmentVariable("ZUVGO_ROTEIRO_PASTA"));
                 Clica(ok);
                 return true;
             },
             30000},
            {QStringLiteral("fechar durante a geração"),
             [this] {
                 QWidget *tela = Janela(QStringLiteral("FrmGeraTorvim"));
                 auto *lista = tela ? tela->findChild<QTreeWidget *>(QStringLiteral("lstArqs")) : nullptr;
                 // The first item in this list shows that the run has started to produce files.
                 // Before that a close would find nothing to interrupt.
                 if (!lista || lista->topLevelItemCount() == 0)
                     return false;
                 auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget());
                 // Queued, because the question the close asks is modal and has to be answered by
                 // the next step.
                 QMetaObject::invokeMethod(sub ? static_cast<QWidget *>(sub) : tela, "close",
                                           Qt::QueuedConnection);
                 Registra(QStringLiteral("fechar durante a geracao"));
                 return true;
             },
             30000},
            {QStringLiteral("Sim"),
             [this] { return Responde(QStringLiteral("pergunta geracao"), QStringLiteral("Sim")); }, 10000},
            {QStringLiteral("tela fechada"),
             [this] {
                 // Waits until the screen has been destroyed, not just hidden, and then writes the
                 // line that shows the run was really given up.
                 if (Janela(QStringLiteral("FrmGeraTorvim")))
                     return false;
                 Registra(QStringLiteral("geracao fechada"));
                 return true;
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // The generation screen of the exercise the demo was opened on: the planning, March's monthly and
    // payroll runs and the annual balance of the main entity, one after the other, every offered file
    // left checked. For each run the script tells the codes offered and the box that ends it; a
    // question on the way (packing with errors, a register to import) is answered "Sim".
    void MontaGerarExercicio() {
        // Four runs follow one another, each allowed up to 120 seconds for its end, so the default
        // total would be too short. This limit still cuts off a scenario in which several runs are
        // slow.
        m_limiteTotalMs = 400000;
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("Gerar TXT"), [this] { return ClicaNaPrincipal(QStringLiteral("btnGerar")); },
             5000},
        };
        const char *tipos[] = {"LOA", "MENSAL", "FOLHA", "BALANÇO"};
        // The position in the table is also the index used in the type box, so the order of the
        // names has to be that of the box's items. Each pass adds two steps, one that starts the
        // run and one that sees it through to its end.
        for (int t = 0; t < 4; ++t) {
            const QString tipo = QString::fromUtf8(tipos[t]);
            m_passos.append(
                {QStringLiteral("%1, Confirmar").arg(tipo),
                 [this, t, tipo] {
                     if (Visivel<QMessageBox>())
                         return false;
                     QWidget *tela = Janela(QStringLiteral("FrmGeraTorvim"));
                     if (!tela || !tela->isVisible())
                         return false;
                     auto *combo = tela->findChild<QComboBox *>(QStringLiteral("ComboTipo"));
                     auto *mes = tela->findChild<QComboBox *>(QStringLiteral("ComboMes"));
                     auto *entidade = tela->findChild<QComboBox *>(QStringLiteral("comboEntidade"));
                     auto *pasta = tela->findChild<QLineEdit *>(QStringLiteral("EdCaminho"));
                     auto *ok = tela->findChild<QPushButton *>(QStringLiteral("BtnOk"));
                     auto *lista = tela->findChild<QListWidget *>(QStringLiteral("CheckTXT"));
                     // A disabled "BtnOk" is read as a run still going on. This is what keeps the
                     // second type from being started before the first has ended.
                     if (!combo || !mes || !entidade || !pasta || !ok || !lista || !ok->isEnabled())
                         return false;
                     combo->setCurrentIndex(t);
                     emit combo->activated(t);
                     // The month is set for the monthly and the payroll run alone, at index 2,
                     // which counts from 0 and so is March. The other two types leave the month
                     // box untouched.
                     if (t == 1 || t == 2)
                         mes->setCurrentIndex(2);
                     entidade->setCurrentIndex(
                         entidade->findText(QStringLiteral("0001-"), Qt::MatchStartsWith));
                     pasta->setText(qEnvironmentVariable("ZUVGO_ROTEIRO_PASTA"));
                     QStringList codigos;
                     // The item's text up to its first blank is taken as its code, so "ABC some
                     // title" adds "ABC". The list is read after the type was chosen and shows
                     // what that type offers.
                     for (int i = 0; i < lista->count(); ++i)
                         codigos << lista->item(i)->text().section(u' ', 0, 0);
                     Registra(QStringLiteral("geracao tipo=%1 entidade=%2 arquivos=%3")
                                  .arg(tipo, entidade->currentText().left(4), codigos.join(u',')));
                     Clica(ok);
                     return true;
                 },
                 30000});
            m_passos.append(
                {QStringLiteral("fim da geração %1").arg(tipo),
                 [this, tipo] {
                     QWidget *tela = Janela(QStringLiteral("FrmGeraTorvim"));
                     auto *ok = tela ? tela->findChild<QPushButton *>(QStringLiteral("BtnOk")) : nullptr;
                     QMessageBox *caixa = Visivel<QMessageBox>();
                     // No box on the screen can mean that the run is still working or that it is
                     // over. It counts as over when the box that ends a run has been answered and
                     // "BtnOk" is enabled again; the flag is then cleared for the next type.
                     if (!caixa) {
                         // a run whose question was answered ends without another box
                         if (!m_respondeuFim || !ok || !ok->isEnabled())
                             return false;
                         m_respondeuFim = false;
                         RegistraErros(tela, tipo);
                         return true;
                     }
                     const QString texto = caixa->text();
                     // The end is recognised by how the text begins, either with files generated
                     // or with none. Any other text is treated as a question on the way.
                     const bool fim = texto.startsWith(QStringLiteral("Arquivos gerados")) ||
                                      texto.startsWith(QStringLiteral("Nenhum arquivo"));
                     QAbstractButton *resposta = caixa->buttons().first();
                     for (QAbstractButton *b : caixa->buttons())
                         if (SemAtalho(b->text()) == QLatin1String("Sim"))
                             resposta = b;
                     Registra(QStringLiteral("%1 tipo=%2 texto=%3 botoes=%4 resposta=%5")
                                  .arg(fim ? QStringLiteral("fim") : QStringLiteral("pergunta"), tipo, texto,
                                       Botoes(caixa->buttons()), SemAtalho(resposta->text())));
                     Clica(resposta);
                     // Set from the kind of box just answered, so answering a question on the way
                     // leaves it false and the step goes on waiting for the end box. Returning
                     // false here keeps the step alive until "BtnOk" is enabled.
                     m_respondeuFim = fim;
                     return false;
                 },
                 120000});
        }
        // Repeats the close on each tick as long as the screen exists, unless a box is open, and
        // ends when it has been destroyed.
        m_passos.append({QStringLiteral("tela de geração fechada"),
                         [] {
                             QWidget *tela = Janela(QStringLiteral("FrmGeraTorvim"));
                             if (!tela)
                                 return true;
                             if (Visivel<QMessageBox>())
                                 return false;
                             auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget());
                             QMetaObject::invokeMethod(sub ? static_cast<QWidget *>(sub) : tela, "close",
                                                       Qt::QueuedConnection);
                             return false;
                         },
                         10000});
        m_passos += PassosSair();
    }

    // The generation screen as it opens (the choices it restored), then the consolidated balance: the
    // entity box's items once "BALANÇO" is picked, the consolidation chosen and confirmed, the end box
    // answered (packing on "Sim"); then "BALANCETE MENSAL" picked, and what the boxes hold then.
    void MontaGerarConsolidado() {
        // A single run, so the total needs less room than in the scenario with four, yet more than
        // the default, since its end alone may take 120 seconds.
        m_limiteTotalMs = 150000;
        const QString nome = QStringLiteral("FrmGeraTorvim");
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("Gerar TXT"), [this] { return ClicaNaPrincipal(QStringLiteral("btnGerar")); }, 5000},
            {QStringLiteral("tela aberta"),
             [this, nome] {
                 QWidget *tela = Janela(nome);
                 auto *tipo = tela ? tela->findChild<QComboBox *>(QStringLiteral("ComboTipo")) : nullptr;
                 auto *mes = tela ? tela->findChild<QComboBox *>(QStringLiteral("ComboMes")) : nullptr;
                 auto *entidade = tela ? tela->findChild<QComboBox *>(QStringLiteral("comboEntidade")) : nullptr;
                 auto *pasta = tela ? tela->findChild<QLineEdit *>(QStringLiteral("EdCaminho")) : nullptr;
                 // The entity box is filled by the screen itself. Until it has items the screen is
                 // still opening, and the restored choices written below would not be there.
                 if (!tela || !tela->isVisible() || !tipo || !mes || !entidade || !pasta || entidade->count() == 0)
                     return false;
                 Registra(QStringLiteral("inicio tipo=%1 mes=%2 entidade=%3 pasta=%4")
                              .arg(tipo->currentText(), mes->currentText(), entidade->currentText(), pasta->text()));
                 return true;
             },
             20000},
            {QStringLiteral("BALANÇO consolidado, Confirmar"),
             [this, nome] {
                 if (Visivel<QMessageBox>())
                     return false;
                 QWidget *tela = Janela(nome);
                 // The screen is used without a test here, relying on the step before, which ended
                 // only with it visible.
                 auto *tipo = tela->findChild<QComboBox *>(QStringLiteral("ComboTipo"));
                 auto *entidade = tela->findChild<QComboBox *>(QStringLiteral("comboEntidade"));
                 auto *pasta = tela->findChild<QLineEdit *>(QStringLiteral("EdCaminho"));
                 auto *ok = tela->findChild<QPushButton *>(QStringLiteral("BtnOk"));
                 if (!ok || !ok->isEnabled())
                     return false;
                 // picked twice, as a user may: the consolidation is offered once
                 for (int vez = 0; vez < 2; ++vez) {
                     // The choice is made and announced on both passes of the loop, so the item
                     // list written afterwards would show a second consolidation entry if choosing
                     // twice added one.
                     tipo->setCurrentIndex(3);
                     emit tipo->activated(3);
                 }
                 QStringList itens;
                 for (int i = 0; i < entidade->count(); ++i)
                     itens << entidade->itemText(i);
                 Registra(QStringLiteral("entidades itens=") + itens.join(u'|'));
                 // Matches anywhere in the text, as the item may have something before or after
                 // the word. A findText without a hit gives -1, which clears the box's choice.
                 entidade->setCurrentIndex(entidade->findText(QStringLiteral("CONSOLIDADO"), Qt::MatchContains));
                 pasta->setText(qEnvironmentVariable("ZUVGO_ROTEIRO_PASTA"));
                 Clica(ok);
                 return true;
             },
             10000},
            {QStringLiteral("fim da geração"),
             [this, nome] {
                 QWidget *tela = Janela(nome);
                 auto *ok = tela ? tela->findChild<QPushButton *>(QStringLiteral("BtnOk")) : nullptr;
                 QMessageBox *caixa = Visivel<QMessageBox>();
                 // With no box shown the run is over once one has been answered and "BtnOk" is
                 // enabled again. Before the first box the flag is false and the step keeps
                 // waiting.
                 if (!caixa)
                     return m_respondeuFim && ok && ok->isEnabled();
                 QAbstractButton *resposta = caixa->buttons().first();
                 for (QAbstractButton *b : caixa->buttons())
                     if (SemAtalho(b->text()) == QLatin1String("Sim"))
                         resposta = b;
                 Registra(QStringLiteral("fim texto=%1 botoes=%2 resposta=%3")
                              .arg(caixa->text(), Botoes(caixa->buttons()), SemAtalho(resposta->text())));
                 Clica(resposta);
                 m_respondeuFim = true;
                 return false;
             },
             120000},
            {QStringLiteral("BALANCETE MENSAL"),
             [this, nome] {
                 if (Visivel<QMessageBox>())
                     return false;
                 QWidget *tela = Janela(nome);
                 auto *tipo = tela->findChild<QComboBox *>(QStringLiteral("ComboTipo"));
                 auto *mes = tela->findChild<QComboBox *>(QStringLiteral("ComboMes"));
                 auto *entidade = tela->findChild<QComboBox *>(QStringLiteral("comboEntidade"));
                 tipo->setCurrentIndex(1);
                 emit tipo->activated(1);
                 // The first number is the position of the consolidation entry, and -1 there means
                 // that the monthly type no longer offers it. The second is the entity then
                 // chosen, so the two lines of the log can be compared.
                 Registra(QStringLiteral("mensal consolidado=%1 entidade=%2 mes=%3 mes_ativo=%4")
                              .arg(entidade->findText(QStringLiteral("CONSOLIDADO"), Qt::MatchContains))
                              .arg(entidade->currentIndex())
                              .arg(mes->currentIndex())
                              .arg(int(mes->isEnabled())));
                 auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget());
                 QMetaObject::invokeMethod(sub ? static_cast<QWidget *>(sub) : tela, "close", Qt::QueuedConnection);
                 return true;
             },
             10000},
            {QStringLiteral("tela fechada"),
             [nome] {
                 QWidget *tela = Janela(nome);
                 return !tela || !tela->isVisible();
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // A button of a register window, clicked when it is enabled.
    bool ClicaNaJanela(const QString &janela, const QString &botao) {
        // The common gate for the register and configuration windows: the window is shown, the
        // button exists and is enabled, and no message box is open. A false result has done
        // nothing, so the step can be tried again as it stands.
        QWidget *w = Janela(janela);
        auto *b = w && w->isVisible() ? w->findChild<QPushButton *>(botao) : nullptr;
        if (!b || !b->isEnabled() || Visivel<QMessageBox>())
            return false;
        Clica(b);
        return true;
    }

    // The button clicked as above and, once the click is taken, `linha` told: a step tried again
    // because its button was not ready yet tells what it saw only once.
    bool ClicouEConta(const QString &janela, const QString &botao, const QString &linha) {
        // The click is only queued at this point, so `linha` reaches the file before anything the
        // click sets off can write or close.
        if (!ClicaNaJanela(janela, botao))
            return false;
        Registra(linha);
        return true;
    }

    // Types `texto` into the input of `campo` once the window is in edit mode.
    bool Digita(const QString &janela, const QString &campo, const QString &texto) {
        // The inputs are named "edt" followed by the field. A disabled input means that the window
        // is not in edit mode yet, and false makes the step wait. setText replaces the old content
        // and raises no key events.
        QWidget *w = Janela(janela);
        auto *e = w ? w->findChild<QLineEdit *>(QStringLiteral("edt") + campo) : nullptr;
        if (!e || !e->isEnabled())
            return false;
        e->setText(texto);
        return true;
    }

    // The box now shown: told under `rotulo`, answered with its first button (or `resposta`).
    bool Caixa(const QString &rotulo, const QString &resposta = QString()) {
        // Works as a wait and as an answer in one: false while no box is up, true once one was
        // told and its click queued. A `resposta` that the box does not offer falls back to the
        // first button, unlike in Responde, which ends the run.
        QMessageBox *caixa = Visivel<QMessageBox>();
        if (!caixa)
            return false;
        Registra(QStringLiteral("%1 texto=%2").arg(rotulo, caixa->text()));
        QAbstractButton *b = caixa->buttons().first();
        for (QAbstractButton *x : caixa->buttons())
            if (!resposta.isEmpty() && SemAtalho(x->text()) == resposta)
                b = x;
        Clica(b);
        return true;
    }

    // The configuration screen's grid of that name once the screen is shown with the grid's model,
    // its page made the current one; null before.
    static QTableView *GradeDaConfig(const QString &grade) {
        // Has a side effect its callers rely on: the page that holds the grid is brought to the
        // front on each successful call. The page is found through the grid itself, so neither its
        // number nor its caption matters.
        QWidget *w = Janela(QStringLiteral("FrmConfig"));
        auto *abas = w && w->isVisible() ? w->findChild<QTabWidget *>(QStringLiteral("RzPageControl1")) : nullptr;
        auto *g = w ? w->findChild<QTableView *>(grade) : nullptr;
        if (!abas || !g || !g->model())
            return nullptr;
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(g))
                abas->setCurrentIndex(i);
        return g;
    }

    // The configuration screen closed by "Sair", each box it shows meanwhile told under `rotulo`.
    TPasso PassoFechaConfig(const QString &rotulo) {
        return {QStringLiteral("configurações fechadas"),
                [this, rotulo] {
                    // A box is answered and the step goes on, and the pick list being open holds
                    // it too, as the screen beneath cannot be closed then.
                    if (Caixa(rotulo) || Aberta(QStringLiteral("FrmPesqTipos")))
                        return false;
                    QWidget *w = Janela(QStringLiteral("FrmConfig"));
                    if (!w || !w->isVisible())
                        return true;
                    // The result is ignored on purpose. "BtnSair" may be disabled at the moment,
                    // and the step asks again on the next tick until the screen has gone.
                    ClicaNaJanela(QStringLiteral("FrmConfig"), QStringLiteral("BtnSair"));
                    return false;
                },
                10000};
    }

    // "&Alterar" of a register window once its grid has rows.
    TPasso PassoAlterar(const QString &nome, const QString &janela) {
        return {nome,
                [this, janela] {
                    // Rows are waited for because the button acts on the current record. The grid
                    // is looked up by the name "grdRegistros", so this step fits the windows that
                    // call their grid so.
                    QWidget *w = Janela(janela);
                    auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdRegistros")) : nullptr;
                    if (!g || !g->model() || g->model()->rowCount() == 0)
                        return false;
                    return ClicaNaJanela(janela, QStringLiteral("btnAlterar"));
                },
                20000};
    }

    // A register window opened from its button: a refused amount told, then "Cancelar" (answering
    // the question the fixed-assets register asks) and "Sair (Esc)"; the window is gone and the
    // program goes on.
    void PassosValorRecusado(const QString &botao, const QString &janela, const QString &campo,
                             const QString &rotulo, bool pergunta) {
        // Adds its steps directly to m_passos and returns nothing, so its place among the
        // scenario's calls decides when they run. It opens and closes the window itself and leaves
        // the main window free for the next call.
        m_passos += {
            {rotulo + QStringLiteral(" aberta"), [this, botao] { return ClicaNaPrincipal(botao); }, 5000},
            PassoAlterar(rotulo + QStringLiteral(" Alterar"), janela),
            {rotulo + QStringLiteral(" valor recusado"),
             [this, janela, campo] {
                 // The group after the first dot has two digits instead of three, so the text is
                 // no well-formed amount. It can be typed freely and is refused only when
                 // "btnConfirmar" is clicked.
                 if (!Digita(janela, campo, QStringLiteral("78.08,14")))
                     return false;
                 return ClicaNaJanela(janela, QStringLiteral("btnConfirmar"));
             },
             5000},
            {rotulo + QStringLiteral(" mensagem"),
             [this, rotulo] { return Caixa(rotulo + QStringLiteral(" recusa")); }, 5000},
            {rotulo + QStringLiteral(" Cancelar"),
             [this, janela] { return ClicaNaJanela(janela, QStringLiteral("btnCancelar")); }, 5000},
        };
        // Whether "Cancelar" asks first differs between the registers, so the caller says so. With
        // true a box must come within 5 seconds; with false no step waits for one, and a box would
        // keep "btnSair" from being clicked.
        if (pergunta)
            m_passos.append({rotulo + QStringLiteral(" pergunta"),
                             [this, rotulo] {
                                 return Caixa(rotulo + QStringLiteral(" pergunta"), QStringLiteral("Sim"));
                             },
                             5000});
        // Leaves through the window's own button and then checks that the main window is still
        // shown, so a refusal that took the program down with it would show in the log or as a
        // time-out.
        m_passos += {
            {rotulo + QStringLiteral(" Sair"),
             [this, janela] { return ClicaNaJanela(janela, QStringLiteral("btnSair")); }, 5000},
            {rotulo + QStringLiteral(" fechada"),
             [this, janela, rotulo] {
                 QWidget *w = Janela(janela);
                 if (w && w->isVisible())
                     return false;
                 QWidget *p = Principal();
                 Registra(
                     QStringLiteral("%1 fechada principal=%2").arg(rotulo).arg(int(p && p->isVisible())));
                 return true;
             },
             5000},
        };
    }

    // The registers as a clerk meets them on the demo: a refused amount in the fixed assets and in
    // the complement, an amount typed as shown saved, the first new debt saved, the debt movements
    // from the main window's pop-up menu, and the sequence repair of the council's March.
    // The configuration screen's page of the fund-link groups: the groups it lists, told once the grid
    // has read them, or the box shown instead; then the screen closed.
    void MontaGruposVinculo() {
        // The groups step can end in two ways: with the list, or with a box told in its place. In
        // both cases the closing step runs next, so the log has one of the two lines.
        const QString config = QStringLiteral("FrmConfig");
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("configurações"), [this] { return ClicaNaPrincipal(QStringLiteral("btnEntidades")); },
             5000},
            {QStringLiteral("página dos grupos"),
             [config] {
                 QWidget *w = Janela(config);
                 auto *g = w && w->isVisible() ? w->findChild<QTableView *>(QStringLiteral("grdFonte")) : nullptr;
                 if (!g)
                     return false;
                 // every page control on the way to the grid shows the page that holds it
                 for (QTabWidget *abas : w->findChildren<QTabWidget *>())
                     for (int i = 0; i < abas->count(); ++i)
                         if (abas->widget(i)->isAncestorOf(g))
                             abas->setCurrentIndex(i);
                 return true;
             },
             10000},
            {QStringLiteral("grupos lidos"),
             [this, config] {
                 // A box here is taken as the outcome of opening the page. It is told and the step
                 // ends, without waiting for rows that may not come.
                 if (Caixa(QStringLiteral("grupos caixa")))
                     return true;
                 QWidget *w = Janela(config);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdFonte")) : nullptr;
                 if (!g || !g->model() || g->model()->rowCount() == 0)
                     return false;
                 // When no column has that title the first column is read instead, so the log
                 // still shows what the grid holds.
                 const int c = Coluna(g, QStringLiteral("Código"));
                 QStringList grupos;
                 for (int r = 0; r < g->model()->rowCount(); ++r)
                     grupos << g->model()->index(r, c < 0 ? 0 : c).data().toString().trimmed();
                 Registra(QStringLiteral("grupos lista=") + grupos.join(u'|'));
                 return true;
             },
             20000},
            {QStringLiteral("configurações fechadas"),
             [this, config] {
                 // Any further box is told under the same label. "BtnSair" is clicked on the ticks
                 // without one, provided it is enabled, until the screen is no longer shown.
                 if (Visivel<QMessageBox>())
                     return Caixa(QStringLiteral("grupos caixa"));
                 QWidget *w = Janela(config);
                 if (!w || !w->isVisible())
                     return true;
                 if (auto *b = w->findChild<QAbstractButton *>(QStringLiteral("BtnSair")); b && b->isEnabled())
                     Clica(b);
                 return false;
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // One pass over five parts: refused amounts in two registers, an amount saved, a new debt, the
    // debt movements with the sequence repair, and a cell edit in the configuration. Each part
    // opens its window from the main window and sees it closed before the next begins, so a step
    // that times out points at its part.
    void MontaRegistros() {
        m_limiteTotalMs = 150000;
        m_passos = {PassoPrincipal()};
        // The two calls differ in the last argument: the first window asks a question on
        // "Cancelar" and the second does not.
        PassosValorRecusado(QStringLiteral("btn_apc"), QStringLiteral("frmapc"), QStringLiteral("vsaldoant"),
                            QStringLiteral("apc"), true);
        PassosValorRecusado(QStringLiteral("SpeedButton2"), QStringLiteral("FrmDCL"),
                            QStringLiteral("VLCONCGARANTIA"), QStringLiteral("dcl"), false);
        const QString apc = QStringLiteral("frmapc"), dic = QStringLiteral("FrmDIC");
        m_passos += {
            // the fixed assets again: the amount as the grid shows it is saved
            {QStringLiteral("apc de novo"), [this] { return ClicaNaPrincipal(QStringLiteral("btn_apc")); },
             5000},
            PassoAlterar(QStringLiteral("apc Alterar de novo"), apc),
            {QStringLiteral("apc valor como mostrado"),
             [this, apc] {
                 QWidget *w = Janela(apc);
                 auto *e = w ? w->findChild<QLineEdit *>(QStringLiteral("edtvsaldoant")) : nullptr;
                 auto *confirmar = w ? w->findChild<QPushButton *>(QStringLiteral("btnConfirmar")) : nullptr;
                 // Everything needed for the confirmation is tested before the edit is touched.
                 // Otherwise a tick that could not confirm would leave the new text behind, and
                 // the next one would log it as the value that was shown.
                 if (!e || !e->isEnabled() || !confirmar || !confirmar->isEnabled() || Visivel<QMessageBox>())
                     return false;
                 // The code comes from the same row as the current cell, whatever column the
                 // cursor is in. Without the grid the text stays empty.
                 QString item;
                 if (auto *g = w->findChild<QTableView *>(QStringLiteral("grdRegistros")))
                     item = g->currentIndex()
                                .siblingAtColumn(Coluna(g, QStringLiteral("Cod.")))
                                .data()
                                .toString();
                 // Read before it is overwritten, so the log shows how the stored amount was
                 // displayed in edit mode.
                 const QString mostrado = e->text();
                 e->setText(QStringLiteral("78.080,14"));
                 return ClicouEConta(apc, QStringLiteral("btnConfirmar"),
                                     QStringLiteral("apc editando item=%1 saldo=%2").arg(item, mostrado));
             },
             5000},
            {QStringLiteral("apc gravada"),
             [this, apc] {
                 // A box on the way is told and answered, and the step goes on waiting for the
                 // save.
                 if (Caixa(QStringLiteral("apc caixa")))
                     return false;
                 QWidget *w = Janela(apc);
                 auto *confirmar = w ? w->findChild<QPushButton *>(QStringLiteral("btnConfirmar")) : nullptr;
                 auto *e = w ? w->findChild<QLineEdit *>(QStringLiteral("edtvsaldoant")) : nullptr;
                 // "btnConfirmar" being disabled is taken as the sign that the window has left
                 // edit mode, so the text read next is that of the saved record and not the one
                 // typed.
                 if (!confirmar || confirmar->isEnabled() || !e)
                     return false;
                 return ClicouEConta(apc, QStringLiteral("btnSair"), QStringLiteral("apc gravada saldo=") + e->text());
             },
             10000},
            {QStringLiteral("apc fechada de novo"),
             [this, apc] {
                 QWidget *w = Janela(apc);
                 return !w || !w->isVisible();
             },
             5000},
            // the first new debt of the demo's register
            {QStringLiteral("dívida"), [this] { return ClicaNaPrincipal(QStringLiteral("BtnDivida")); },
             5000},
            {QStringLiteral("dívida Inserir"),
             [this, dic] {
                 QWidget *w = Janela(dic);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdRegistros")) : nullptr;
                 if (!g || !g->model())
                     return false;
                 return ClicaNaJanela(dic, QStringLiteral("btnIncluir"));
             },
             20000},
            {QStringLiteral("dívida campos"),
             [this, dic] {
                 // The fields are filled in this order, and the first input that is not enabled
                 // stops the step. The next tick starts again from the top; setting the same text
                 // twice changes nothing.
                 const QList<QPair<QString, QString>> valores = {
                     {"EMPRESA", "1"},        {"PODER", "02"},
                     {"ORGAO", "002"},        {"UNIDADE", "01"},
                     {"LEI", "77"},           {"DTLEI", "10/02/2026"},
                     {"CODIF", "3"},          {"VLCONTRATO", "10.000,00"},
                     {"VLSALDOANT", "0"},     {"VLAMORTIZACAO", "0"},
                     {"VLCANCELAMENTO", "0"}, {"VLENCAMPACAO", "0"},
                     {"VLATUALIZACAO", "0"},  {"DESCRICAO", "DIVIDA NOVA DO ROTEIRO"}};
                 for (const auto &[campo, valor] : valores)
                     if (!Digita(dic, campo, valor))
                         return false;
                 auto *tipo = Janela(dic)->findChild<QComboBox *>(QStringLiteral("edtTPLANCAMENTO"));
                 if (!tipo)
                     return false;
                 // The entry type is chosen by its position, the second item, and no activated
                 // signal is sent for it.
                 tipo->setCurrentIndex(1);
                 return ClicaNaJanela(dic, QStringLiteral("btnConfirmar"));
             },
             5000},
            {QStringLiteral("dívida gravada"), [this] { return Caixa(QStringLiteral("divida")); }, 10000},
            {QStringLiteral("dívida grade"),
             [this, dic] {
                 if (Visivel<QMessageBox>())
                     return false;
                 QWidget *w = Janela(dic);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdRegistros")) : nullptr;
                 if (!g || !g->model())
                     return false;
                 // The titles are read while the window is still open and written together with
                 // the click that closes it.
                 return ClicouEConta(dic, QStringLiteral("btnSair"), QStringLiteral("divida grade=") + Titulos(g));
             },
             5000},
            {QStringLiteral("dívida fechada"),
             [this, dic] {
                 QWidget *w = Janela(dic);
                 return !w || !w->isVisible();
             },
             5000},
            // the main window's pop-up menu, opened with the right button over its working area
            {QStringLiteral("menu"),
             [this] {
                 QWidget *p = Principal();
                 auto *mdi = p ? p->findChild<QMdiArea *>() : nullptr;
                 if (!mdi)
                     return false;
                 QWidget *alvo = mdi->viewport();
                 const QPoint ponto(alvo->width() / 2, alvo->height() / 2);
                 // A right click is imitated by the event it leads to, placed in the middle of the
                 // area and given in both local and screen coordinates. It goes to the viewport,
                 // which is the widget under the mouse there. Posting it lets the menu's own loop
                 // start after the step has ended.
                 QCoreApplication::postEvent(
                     alvo, new QContextMenuEvent(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto)));
                 return true;
             },
             5000},
            {QStringLiteral("menu visível"),
             [this] {
                 // A popup menu is a top-level window, so it can be found like a dialog. All its
                 // entries are written before the wanted one is used.
                 QMenu *menu = Visivel<QMenu>();
                 if (!menu)
                     return false;
                 QStringList itens;
                 QAction *movimento = nullptr;
                 for (QAction *a : menu->actions()) {
                     itens << a->text();
                     if (a->text() == QStringLiteral("Movimentação da Dívida"))
                         movimento = a;
                 }
                 Registra(QStringLiteral("menu itens=") + itens.join(u'|'));
                 if (!movimento)
                     return true;
                 // The menu is hidden first, as it would be after a user's click on an entry, and
                 // the action is then triggered through the event loop, because the window it
                 // opens may be modal.
                 menu->hide();
                 QMetaObject::invokeMethod(movimento, "trigger", Qt::QueuedConnection);
                 return true;
             },
             5000},
            {QStringLiteral("movimentos abertos"),
             [this] {
                 QWidget *w = Janela(QStringLiteral("FrmDicDetalhe"));
                 if (!w || !w->isVisible())
                     return false;
                 auto *titulo = w->findChild<QLabel *>(QStringLiteral("lblTitulo"));
                 auto *g = w->findChild<QTableView *>(QStringLiteral("grdRegistros"));
                 // The line describes the window while it is open, including whether it is modal,
                 // and is written only when the click on its exit button was accepted.
                 return ClicouEConta(QStringLiteral("FrmDicDetalhe"), QStringLiteral("btnSair"),
                                     QStringLiteral("movimentos titulo=%1 modal=%2 grade=%3")
                                         .arg(titulo ? titulo->text().trimmed() : QString())
                                         .arg(int(QApplication::activeModalWidget() == w))
                                         .arg(g ? Titulos(g) : QString()));
             },
             20000},
            {QStringLiteral("movimentos fechados"),
             [] {
                 QWidget *w = Janela(QStringLiteral("FrmDicDetalhe"));
                 return !w || !w->isVisible();
             },
             5000},
            // the sequence repair of the council's March, whose later months are numbered already
            {QStringLiteral("acerto"), [this] { return ClicaNaPrincipal(QStringLiteral("SpeedButton1")); },
             5000},
            {QStringLiteral("acerto de março da câmara"),
             [] {
                 QWidget *w = Janela(QStringLiteral("FrmNumContabil"));
                 auto *mes = w ? w->findChild<QComboBox *>(QStringLiteral("ComboMes")) : nullptr;
                 auto *entidade = w ? w->findChild<QComboBox *>(QStringLiteral("comboEntidade")) : nullptr;
                 auto *ok = w ? w->findChild<QPushButton *>(QStringLiteral("BtnOk")) : nullptr;
                 // The entities are loaded by the window itself, so an empty box means that it is
                 // not ready.
                 if (!w || !w->isVisible() || !mes || !entidade || !ok || entidade->count() == 0)
                     return false;
                 // March is index 2, counted from 0. The entity is matched by the start of its
                 // item, "0002-".
                 mes->setCurrentIndex(2);
                 entidade->setCurrentIndex(entidade->findText(QStringLiteral("0002-"), Qt::MatchStartsWith));
                 Clica(ok);
                 return true;
             },
             20000},
            {QStringLiteral("acerto recusado"), [this] { return Caixa(QStringLiteral("acerto")); }, 20000},
            {QStringLiteral("acerto fechado"),
             [] {
                 if (Visivel<QMessageBox>())
                     return false;
                 QWidget *w = Janela(QStringLiteral("FrmNumContabil"));
                 if (!w)
                     return true;
                 // The window may stay open after the refusal. Its cancel button is then clicked
                 // on each tick until the window is hidden or gone.
                 auto *cancelar = w->findChild<QPushButton *>(QStringLiteral("BtnCancel"));
                 if (cancelar && cancelar->isEnabled() && w->isVisible())
                     Clica(cancelar);
                 return !w->isVisible();
             },
             5000},
            // the configuration's extra-budget grid: a value longer than its column is refused with
            // a message, and a later valid edit of the same cell is saved
            {QStringLiteral("configurações"), [this] { return ClicaNaPrincipal(QStringLiteral("btnEntidades")); },
             5000},
            {QStringLiteral("configuração valor longo"),
             [this] {
                 QWidget *w = Janela(QStringLiteral("FrmConfig"));
                 auto *abas = w ? w->findChild<QTabWidget *>(QStringLiteral("RzPageControl1")) : nullptr;
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("DBGrid4")) : nullptr;
                 if (!w || !w->isVisible() || !abas || !g)
                     return false;
                 for (int i = 0; i < abas->count(); ++i)
                     if (abas->widget(i)->isAncestorOf(g))
                         abas->setCurrentIndex(i);
                 QAbstractItemModel *m = g->model();
                 const int c = m ? Coluna(g, QStringLiteral("Desd.SubTipo")) : -1;
                 if (!m || m->rowCount() == 0 || c < 0)
                     return false;
                 // Kept for the next three steps, which have to reach the same cell again even if
                 // the grid reorders its rows in between.
                 m_celula = m->index(0, c);
                 // The value is handed to the model as the cell's editor would do it, but through
                 // the event loop: the refusal opens a box inside setData, and the script has to
                 // be free to answer it. The index is copied into the call, so a later change of
                 // m_celula does not affect it.
                 QMetaObject::invokeMethod(
                     m, [m, i = m_celula] { m->setData(i, QStringLiteral("12345678901234"), Qt::EditRole); },
                     Qt::QueuedConnection);
                 return true;
             },
             20000},
            {QStringLiteral("configuração recusa"), [this] { return Caixa(QStringLiteral("config recusa")); },
             10000},
            {QStringLiteral("configuração valor válido"),
             [this] {
                 if (Visivel<QMessageBox>() || !m_celula.isValid())
                     return false;
                 // An index gives access to its model only as const, and setData needs it
                 // writable. The model is the grid's own.
                 auto *m = const_cast<QAbstractItemModel *>(m_celula.model());
                 QMetaObject::invokeMethod(
                     m, [m, i = m_celula] { m->setData(i, QStringLiteral("R7"), Qt::EditRole); },
                     Qt::QueuedConnection);
                 return true;
             },
             5000},
            {QStringLiteral("configuração gravada"),
             [this] {
                 if (Caixa(QStringLiteral("config caixa")))
                     return false;
                 // The new text has to be in the cell before the screen is closed. If the model
                 // were reset in between, the index would be invalid and the step would run out of
                 // time.
                 if (!m_celula.isValid() || m_celula.data().toString() != QStringLiteral("R7"))
                     return false;
                 return ClicaNaJanela(QStringLiteral("FrmConfig"), QStringLiteral("BtnSair"));
             },
             10000},
            {QStringLiteral("configuração fechada"),
             [this] {
                 // Boxes shown during the closing are told one by one, and the final line is
                 // written only when the screen has gone.
                 if (Caixa(QStringLiteral("config ao fechar")))
                     return false;
                 QWidget *w = Janela(QStringLiteral("FrmConfig"));
                 if (w && w->isVisible())
                     return false;
                 Registra(QStringLiteral("config fechada"));
                 return true;
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // One monthly generation of March from the screen: the entity whose item begins with
    // ZUVGO_ROTEIRO_ENTIDADE, "Gerar Arquivo ZIP" as ZUVGO_ROTEIRO_ZIP ("1" ticked) says; each box at
    // the end told and answered with ZUVGO_ROTEIRO_RESPOSTA when it has that button (else its first);
    // then the page the screen shows.
    void MontaGerarMensal() {
        // The end step alone may take 120 seconds, which would use up the default total.
        m_limiteTotalMs = 150000;
        const QString nome = QStringLiteral("FrmGeraTorvim");
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("Gerar TXT"), [this] { return ClicaNaPrincipal(QStringLiteral("btnGerar")); }, 5000},
            {QStringLiteral("MENSAL, Confirmar"),
             [this, nome] {
                 if (Visivel<QMessageBox>())
                     return false;
                 QWidget *tela = Janela(nome);
                 auto *tipo = tela ? tela->findChild<QComboBox *>(QStringLiteral("ComboTipo")) : nullptr;
                 auto *mes = tela ? tela->findChild<QComboBox *>(QStringLiteral("ComboMes")) : nullptr;
                 auto *entidade = tela ? tela->findChild<QComboBox *>(QStringLiteral("comboEntidade")) : nullptr;
                 auto *pasta = tela ? tela->findChild<QLineEdit *>(QStringLiteral("EdCaminho")) : nullptr;
                 QCheckBox *zip = nullptr;
                 // This box is found by its caption, compared without the "&"; the other inputs
                 // are found by their object names.
                 for (QCheckBox *ck : tela ? tela->findChildren<QCheckBox *>() : QList<QCheckBox *>())
                     if (SemAtalho(ck->text()) == QLatin1String("Gerar Arquivo ZIP"))
                         zip = ck;
                 auto *ok = tela ? tela->findChild<QPushButton *>(QStringLiteral("BtnOk")) : nullptr;
                 if (!tela || !tela->isVisible() || !tipo || !mes || !entidade || !pasta || !zip || !ok ||
                     !ok->isEnabled() || entidade->count() == 0)
                     return false;
                 tipo->setCurrentIndex(1);
                 emit tipo->activated(1);
                 mes->setCurrentIndex(2);
                 // The entity comes from the environment as the beginning of its item, so the same
                 // scenario serves different entities.
                 entidade->setCurrentIndex(
                     entidade->findText(qEnvironmentVariable("ZUVGO_ROTEIRO_ENTIDADE"), Qt::MatchStartsWith));
                 pasta->setText(qEnvironmentVariable("ZUVGO_ROTEIRO_PASTA"));
                 zip->setChecked(qEnvironmentVariable("ZUVGO_ROTEIRO_ZIP") == QLatin1String("1"));
                 Registra(QStringLiteral("mensal entidade=%1 zip=%2").arg(entidade->currentText()).arg(int(zip->isChecked())));
                 Clica(ok);
                 return true;
             },
             20000},
            {QStringLiteral("fim da geração"),
             [this, nome] {
                 QWidget *tela = Janela(nome);
                 auto *ok = tela ? tela->findChild<QPushButton *>(QStringLiteral("BtnOk")) : nullptr;
                 QMessageBox *caixa = Visivel<QMessageBox>();
                 if (!caixa) {
                     // The run is over when a box has been answered and "BtnOk" is enabled again.
                     // The page in front at that moment is written, which shows where the screen
                     // leaves the user.
                     if (!m_respondeuFim || !ok || !ok->isEnabled())
                         return false;
                     auto *abas = tela->findChild<QTabWidget *>();
                     Registra(QStringLiteral("pagina=%1").arg(abas ? abas->tabText(abas->currentIndex()).trimmed() : QString()));
                     return true;
                 }
                 // The box may still be up on the tick after it was answered. Comparing it with
                 // the one remembered keeps it from being told and clicked a second time, while a
                 // new box is a different object and passes.
                 if (caixa == m_caixaVista)
                     return false;
                 m_caixaVista = caixa;
                 QAbstractButton *resposta = caixa->buttons().first();
                 // The first button stays the answer when the variable is unset or names a button
                 // that this box does not have. The log shows which one was really used.
                 for (QAbstractButton *b : caixa->buttons())
                     if (SemAtalho(b->text()) == qEnvironmentVariable("ZUVGO_ROTEIRO_RESPOSTA"))
                         resposta = b;
                 Registra(QStringLiteral("fim texto=%1 botoes=%2 resposta=%3")
                              .arg(caixa->text(), Botoes(caixa->buttons()), SemAtalho(resposta->text())));
                 Clica(resposta);
                 m_respondeuFim = true;
                 return false;
             },
             120000},
            {QStringLiteral("tela fechada"),
             [nome] {
                 QWidget *tela = Janela(nome);
                 // Done when the screen is hidden or gone. Otherwise the close is repeated on each
                 // tick that has no box open.
                 if (!tela || !tela->isVisible())
                     return true;
                 if (Visivel<QMessageBox>())
                     return false;
                 auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget());
                 QMetaObject::invokeMethod(sub ? static_cast<QWidget *>(sub) : tela, "close", Qt::QueuedConnection);
                 return false;
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // The configuration screen's pages as the connected user meets them: each page's caption, whether it
    // takes input and whether its tab is shown; then the screen closed.
    void MontaConfigPaginas() {
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("configurações"), [this] { return ClicaNaPrincipal(QStringLiteral("btnEntidades")); },
             5000},
            {QStringLiteral("páginas"),
             [this] {
                 if (Caixa(QStringLiteral("paginas caixa")))
                     return false;
                 QWidget *w = Janela(QStringLiteral("FrmConfig"));
                 auto *abas = w && w->isVisible() ? w->findChild<QTabWidget *>(QStringLiteral("RzPageControl1")) : nullptr;
                 if (!abas || abas->count() == 0)
                     return false;
                 // Each page becomes "caption:enabled:shown". A page that is greyed out but has a
                 // visible tab gives "X:1:0" with the two digits swapped, that is "X:0:1".
                 QStringList paginas;
                 for (int i = 0; i < abas->count(); ++i)
                     paginas << QStringLiteral("%1:%2:%3")
                                    .arg(abas->tabText(i).trimmed())
                                    .arg(int(abas->isTabEnabled(i)))
                                    .arg(int(abas->isTabVisible(i)));
                 Registra(QStringLiteral("paginas ") + paginas.join(u'|'));
                 return ClicaNaJanela(QStringLiteral("FrmConfig"), QStringLiteral("BtnSair"));
             },
             20000},
            {QStringLiteral("configurações fechadas"),
             [this] {
                 if (Caixa(QStringLiteral("paginas caixa")))
                     return false;
                 QWidget *w = Janela(QStringLiteral("FrmConfig"));
                 return !w || !w->isVisible();
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // The configuration's extras page: the plan accounts in the grid's order told, "&Configurar
    // Automático" clicked, any box told; once the grid shows the retention rows typed, the screen closed.
    void MontaConfigAutomatico() {
        const QString config = QStringLiteral("FrmConfig");
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("configurações"), [this] { return ClicaNaPrincipal(QStringLiteral("btnEntidades")); },
             5000},
            {QStringLiteral("extras, letras no subtipo"),
             [] {
                 QTableView *g = GradeDaConfig(QStringLiteral("DBGrid4"));
                 if (!g || g->model()->rowCount() == 0 || Visivel<QMessageBox>())
                     return false;
                 // as the cell's editor hands its text over, after this step
                 QPersistentModelIndex i = g->model()->index(0, Coluna(g, QStringLiteral("SubTipo (F4)")));
                 // The zero timer runs the edit after this step has returned, so the box it may
                 // open does not hold up the script. With the grid as context the call is dropped
                 // if the grid is destroyed first, and the persistent index is tested before use.
                 QTimer::singleShot(0, g, [i] {
                     if (i.isValid())
                         const_cast<QAbstractItemModel *>(i.model())->setData(i, QStringLiteral("abc"), Qt::EditRole);
                 });
                 return true;
             },
             20000},
            {QStringLiteral("recusa da célula"), [this] { return Caixa(QStringLiteral("automatico celula")); }, 5000},
            {QStringLiteral("extras, Configurar Automático"),
             [this, config] {
                 QTableView *g = GradeDaConfig(QStringLiteral("DBGrid4"));
                 if (!g || g->model()->rowCount() == 0 || Visivel<QMessageBox>())
                     return false;
                 const int c = Coluna(g, QStringLiteral("Plano PCASP"));
                 QStringList contas;
                 for (int r = 0; r < g->model()->rowCount(); ++r)
                     contas << g->model()->index(r, c).data().toString().trimmed();
                 // The accounts are read from top to bottom, so the line shows the grid's order
                 // before the automatic filling starts.
                 Registra(QStringLiteral("automatico contas=") + contas.join(u'|'));
                 return ClicaNaJanela(config, QStringLiteral("BtnAutomatico"));
             },
             20000},
            {QStringLiteral("tipos dados"),
             [this, config] {
                 if (Caixa(QStringLiteral("automatico caixa")))
                     return false;
                 QWidget *w = Janela(config);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("DBGrid4")) : nullptr;
                 const int c = g ? Coluna(g, QStringLiteral("Tipo Lançamento (F3)")) : -1;
                 if (c < 0)
                     return false;
                 // One row with a non-empty type is enough to show that the filling has worked;
                 // the screen is then asked to close. As long as all types are blank the step
                 // waits, up to its limit.
                 for (int r = 0; r < g->model()->rowCount(); ++r)
                     if (!g->model()->index(r, c).data().toString().trimmed().isEmpty())
                         return ClicaNaJanela(config, QStringLiteral("BtnSair"));
                 return false;
             },
             10000},
            {QStringLiteral("configurações fechadas"),
             [this, config] {
                 if (Caixa(QStringLiteral("automatico caixa")))
                     return false;
                 QWidget *w = Janela(config);
                 return !w || !w->isVisible();
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // The configuration's extras grid: on the row of plan 218910100, F3, F2 and F4 each open the code
    // table's pick list (its title and codes told), where the code of ZUVGO_ROTEIRO_CODIGOS (one per
    // key, "," between them) is confirmed; then the screen closed.
    // Once the main window has its exercise (its start-up done), a window of the program with two
    // link-code edits is shown: what each edit's length limit became, then the program is ended.
    void MontaJanelaVinculo() {
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("exercício"),
             [] {
                 QWidget *p = Principal();
                 auto *l = p ? p->findChild<QLabel *>(QStringLiteral("lblExercicioTopo")) : nullptr;
                 // The label exists before it has a meaningful text. More than two characters are
                 // taken as a sign that the exercise has been filled in.
                 return l && l->text().size() > 2;
             },
             30000},
            {QStringLiteral("janela com vínculo"),
             [this] {
                 // The window belongs to the script but lives in the program's process, so
                 // anything the program applies to new windows application-wide reaches it as
                 // well. It is a plain top-level window and the script deletes it itself.
                 m_janelaVinculo = new QWidget(nullptr, Qt::Window);
                 m_janelaVinculo->setObjectName(QStringLiteral("FrmVinculoDoRoteiro"));
                 // The object names are what matters: the edits are otherwise untouched, so a
                 // limit that appears on them was not set here.
                 for (const char *nome : {"EDVINCOD", "EDTVC"}) {
                     auto *e = new QLineEdit(m_janelaVinculo);
                     e->setObjectName(QString::fromLatin1(nome));
                 }
                 m_janelaVinculo->show();
                 return true;
             },
             5000},
            {QStringLiteral("limites"),
             [this] {
                 if (!m_janelaVinculo || !m_janelaVinculo->isVisible())
                     return false;
                 // A QLineEdit starts with a maximum length of 32767, so that number in the log
                 // means that nobody changed the edit; -1 means that it was not found.
                 auto limite = [this](const char *nome) {
                     auto *e = m_janelaVinculo->findChild<QLineEdit *>(QString::fromLatin1(nome));
                     return e ? e->maxLength() : -1;
                 };
                 Registra(QStringLiteral("vinculo EDTVC=%1 EDVINCOD=%2").arg(limite("EDTVC")).arg(limite("EDVINCOD")));
                 // m_janelaVinculo is a QPointer and turns null with this, and the two edits go
                 // with their parent. With no window of the script left, the steps for "Sair" meet
                 // the program as it was.
                 delete m_janelaVinculo;
                 return true;
             },
             5000},
        };
        m_passos += PassosSair();
    }

    // Tries three function keys on one row of the extras grid. Each key gets two steps: one that
    // presses it and one that reads the pick list, chooses a code and confirms. The codes come
    // from the environment, one for each key in the order F3, F2, F4.
    void MontaConfigTeclas() {
        // value(i) further down gives an empty string when fewer codes than keys were named, so a
        // short list does not go out of range.
        const QStringList codigos = qEnvironmentVariable("ZUVGO_ROTEIRO_CODIGOS").split(u',');
        const QList<QPair<int, QString>> teclas = {{Qt::Key_F3, QStringLiteral("f3")},
                                                  {Qt::Key_F2, QStringLiteral("f2")},
                                                  {Qt::Key_F4, QStringLiteral("f4")}};
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("configurações"), [this] { return ClicaNaPrincipal(QStringLiteral("btnEntidades")); },
             5000},
        };
        for (int i = 0; i < teclas.size(); ++i) {
            const int tecla = teclas[i].first;
            const QString rotulo = teclas[i].second, codigo = codigos.value(i);
            m_passos += {
                {rotulo,
                 [this, tecla] {
                     // The list of the key before has to be gone, otherwise its window would be
                     // taken for the one this key opens.
                     if (Visivel<QMessageBox>() || Aberta(QStringLiteral("FrmPesqTipos")))
                         return false;
                     QTableView *g = GradeDaConfig(QStringLiteral("DBGrid4"));
                     if (!g)
                         return false;
                     const int c = Coluna(g, QStringLiteral("Plano PCASP"));
                     // The row is found by the account's number, so the grid's order does not
                     // matter. It is searched again for each key, as the grid may have been read
                     // afresh after a choice.
                     const int r = Linha(g, c, QStringLiteral("218910100"));
                     if (r < 0)
                         return false;
                     g->setCurrentIndex(g->model()->index(r, c));
                     g->setFocus();
                     // The key is posted and not sent, because the list it opens may run its own
                     // event loop. The event queue deletes the event after delivery.
                     QCoreApplication::postEvent(g, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier));
                     return true;
                 },
                 20000},
                {rotulo + QStringLiteral(" escolha"),
                 [this, rotulo, codigo] {
                     // When the key brings a message instead of the list, the message is told and
                     // the step ends, so the next key still gets its turn.
                     if (Caixa(rotulo + QStringLiteral(" caixa")))
                         return true;
                     QWidget *w = Aberta(QStringLiteral("FrmPesqTipos"));
                     auto *g = w ? w->findChild<QTableView *>(QStringLiteral("gridpesquisa")) : nullptr;
                     if (!g || !g->model())
                         return false;
                     const int c = Coluna(g, QStringLiteral("Código"));
                     QStringList vistos;
                     for (int r = 0; r < g->model()->rowCount(); ++r)
                         vistos << g->model()->index(r, c).data().toString().trimmed();
                     auto *titulo = w->findChild<QLabel *>(QStringLiteral("PnTitulo"));
                     Registra(QStringLiteral("%1 lista titulo=%2 codigos=%3")
                                  .arg(rotulo, titulo ? titulo->text() : QString(), vistos.join(u'|')));
                     // A code that the list does not have leaves the cursor where it stood, and
                     // "Confirmar" then takes that row. The codes written just before show whether
                     // this was the case.
                     const int r = Linha(g, c, codigo);
                     if (r >= 0)
                         g->setCurrentIndex(g->model()->index(r, c));
                     Clica(BotaoDeTexto(w, QStringLiteral("Confirmar")));
                     return true;
                 },
                 10000},
            };
        }
        m_passos += {
            PassoFechaConfig(QStringLiteral("teclas caixa")),
        };
        m_passos += PassosSair();
    }

    // The configuration's entities grid: the first entity's court code typed as 100 is refused with
    // the box told, and the grid shows the stored code again; the screen then closed.
    void MontaConfigLimites() {
        // Follows one cell through a refused edit: its value before, the box, and its value
        // afterwards. m_celula carries the cell from step to step.
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("configurações"), [this] { return ClicaNaPrincipal(QStringLiteral("btnEntidades")); },
             5000},
            {QStringLiteral("código acima do limite"),
             [this] {
                 QTableView *g = GradeDaConfig(QStringLiteral("DBGrid1"));
                 if (!g || g->model()->rowCount() == 0)
                     return false;
                 QAbstractItemModel *m = g->model();
                 const int c = Coluna(g, QStringLiteral("Cod.ZUV")), e = Coluna(g, QStringLiteral("Entidade"));
                 // Without these columns nothing could be compared, so the step waits for them and
                 // ends as timed out if they do not come.
                 if (c < 0 || e < 0)
                     return false;
                 m_celula = m->index(0, c);
                 Registra(QStringLiteral("limite antes entidade=%1 codigo=%2")
                              .arg(m->index(0, e).data().toString().trimmed(), m_celula.data().toString().trimmed()));
                 // The edit goes through the event loop, as setData may open the refusal's box
                 // before it returns, and that box is answered by the next step.
                 QMetaObject::invokeMethod(
                     m, [m, i = m_celula] { m->setData(i, QStringLiteral("100"), Qt::EditRole); },
                     Qt::QueuedConnection);
                 return true;
             },
             20000},
            {QStringLiteral("código recusado"), [this] { return Caixa(QStringLiteral("limite recusa")); }, 10000},
            {QStringLiteral("código guardado"),
             [this] {
                 // the grid shows the stored row again once the refused edit is cancelled, which may
                 // come a moment after the box closes; a grid that keeps the typed 100 runs out of time
                 if (Visivel<QMessageBox>() || !m_celula.isValid() ||
                     m_celula.data().toString().trimmed() == QLatin1String("100"))
                     return false;
                 // The value is only written down; comparing it with the one logged before the
                 // edit is left to the reader of the log.
                 Registra(QStringLiteral("limite depois codigo=%1").arg(m_celula.data().toString().trimmed()));
                 return true;
             },
             5000},
            PassoFechaConfig(QStringLiteral("limite caixa")),
        };
        m_passos += PassosSair();
    }

    // The configuration's responsible persons: a new accountant typed without the CRC is refused with
    // its message; with it, saved; then the person named by ZUVGO_ROTEIRO_RESPONSAVEL deleted after the
    // question. Each box told.
    void MontaResponsaveis() {
        // The steps share two local helpers, one that clicks and one that fills in. Both take the
        // window afresh on each call and are copied into the steps, since they outlive this
        // function's run.
        m_limiteTotalMs = 120000;
        const QString config = QStringLiteral("FrmConfig");
        // Like ClicaNaJanela, but it also asks for the button to be visible, which a button on a
        // page in the background is not. A false result means try again on the next tick.
        const auto botao = [this, config](const QString &nome) {
            QWidget *w = Janela(config);
            auto *b = w && w->isVisible() ? w->findChild<QPushButton *>(nome) : nullptr;
            if (!b || !b->isEnabled() || !b->isVisible() || Visivel<QMessageBox>())
                return false;
            Clica(b);
            return true;
        };
        const auto preenche = [config](const QList<QPair<QString, QString>> &valores) {
            QWidget *w = Janela(config);
            // Fields are found as "Edt" plus the name and filled by their kind: text for an edit,
            // an item for a combo box, with activated emitted as for a user. The first field that
            // is missing or disabled stops the filling with false, and the next attempt begins
            // again at the first one.
            for (const auto &[campo, valor] : valores) {
                QWidget *c = w->findChild<QWidget *>(QStringLiteral("Edt") + campo);
                if (auto *e = qobject_cast<QLineEdit *>(c); e && e->isEnabled())
                    e->setText(valor);
                else if (auto *b = qobject_cast<QComboBox *>(c); b && b->isEnabled()) {
                    // The text has to equal an item completely, including its leading code and
                    // dash, or findText gives -1 and the box is left without a choice.
                    b->setCurrentIndex(b->findText(valor));
                    emit b->activated(b->currentIndex());
                } else
                    return false;
            }
            return true;
        };
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("configurações"), [this] { return ClicaNaPrincipal(QStringLiteral("btnEntidades")); },
             5000},
            {QStringLiteral("página dos responsáveis, Inserir"),
             [config, botao] {
                 QWidget *w = Janela(config);
                 auto *abas = w && w->isVisible() ? w->findChild<QTabWidget *>(QStringLiteral("RzPageControl1")) : nullptr;
                 if (!abas)
                     return false;
                 for (int i = 0; i < abas->count(); ++i)
                     if (abas->tabText(i) == QStringLiteral("Responsáveis"))
                         abas->setCurrentIndex(i);
                 return botao(QStringLiteral("BtnIncluir"));
             },
             20000},
            {QStringLiteral("contador sem CRC e fim do cargo em dia que não há, Confirmar"),
             [preenche, botao] {
                 // Two things are wrong in this form at once: the end date, 31 February, does not
                 // exist, and the CRC is not filled in. The steps that follow expect the two
                 // refusals one after the other, the date first and the CRC once the date is
                 // right.
                 if (!preenche({{"TIPO_RESP", "4 - Contador"},
                                {"CPF", "529.982.247-25"},
                                {"NOME", "CONTADOR DO ROTEIRO"},
                                {"CARGO", "Contador"},
                                {"DATA_INICIO", "01/01/2026"},
                                {"DATA_FIM", "31/02/2026"},
                                {"ESCOLARIDADE", "06 - SUPERIOR - COMPLETO"},
                                {"EMAIL", "contador@exemplo.com.br"},
                                {"PROVIMENTO", "1 - Efetivo Cargo"},
                                {"ENDERECO", "Rua do Roteiro"},
                                {"NUMERO", "10"},
                                {"BAIRRO", "Centro"},
                                {"CEP", "76000000"},
                                {"MUNICIPIO", "Vila Serena"},
                                {"ESTADO", "GO"},
                                {"DDDFONE", "62"},
                                {"FONE", "32220000"}}))
                     return false;
                 return botao(QStringLiteral("BtnOk"));
             },
             5000},
            {QStringLiteral("recusa da data"), [this] { return Caixa(QStringLiteral("responsavel data")); }, 5000},
            {QStringLiteral("fim do cargo num dia, Confirmar"),
             [this, config, preenche, botao] {
                 // the refused date's field has the focus
                 QWidget *w = Janela(config);
                 if (Visivel<QMessageBox>() || !w)
                     return false;
                 QWidget *fim = w->findChild<QWidget *>(QStringLiteral("EdtDATA_FIM"));
                 // Written before the date is typed again, as it is the refusal that should have
                 // put the focus there.
                 Registra(QStringLiteral("responsavel foco no fim=%1").arg(int(fim && fim->hasFocus())));
                 return preenche({{"DATA_FIM", "31/12/2026"}}) && botao(QStringLiteral("BtnOk"));
             },
             5000},
            {QStringLiteral("recusa do CRC"), [this] { return Caixa(QStringLiteral("responsavel recusa")); }, 5000},
            {QStringLiteral("CRC, Confirmar"),
             [preenche, botao] {
                 // Only the two missing fields are filled; the rest of the form is expected to
                 // have kept its values through both refusals.
                 return preenche({{"CRC", "GO-123456/O"}, {"UF_CRC", "GO"}}) && botao(QStringLiteral("BtnOk"));
             },
             5000},
            {QStringLiteral("gravado"), [this] { return Caixa(QStringLiteral("responsavel gravado")); }, 10000},
            {QStringLiteral("o gravado escolhido, Excluir"),
             [this, config, botao] {
                 QWidget *w = Janela(config);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("DBGridResp")) : nullptr;
                 if (!g || !g->model() || Visivel<QMessageBox>())
                     return false;
                 // The name comes from the environment and is looked up in the "Nome" column, so
                 // the record to be deleted need not be the one just saved.
                 const int r = Linha(g, Coluna(g, QStringLiteral("Nome")),
                                     qEnvironmentVariable("ZUVGO_ROTEIRO_RESPONSAVEL"));
                 if (r < 0)
                     return false;
                 g->setCurrentIndex(g->model()->index(r, Coluna(g, QStringLiteral("Nome"))));
                 return botao(QStringLiteral("BtnExcluir"));
             },
             10000},
            {QStringLiteral("pergunta"), [this] { return Caixa(QStringLiteral("responsavel pergunta"), QStringLiteral("Sim")); },
             5000},
            {QStringLiteral("excluído"), [this] { return Caixa(QStringLiteral("responsavel excluido")); }, 10000},
            {QStringLiteral("configurações fechadas"),
             [this, config, botao] {
                 if (Caixa(QStringLiteral("responsavel caixa")))
                     return false;
                 QWidget *w = Janela(config);
                 if (!w || !w->isVisible())
                     return true;
                 // The result is not used: the click is tried on each tick until the screen is no
                 // longer shown.
                 botao(QStringLiteral("BtnSair"));
                 return false;
             },
             10000},
        };
        m_passos += PassosSair();
    }

    // The grid row of a register window whose column `titulo` reads `valor`, made current; false
    // while the window or the row is not there yet.
    bool SelecionaLinha(const QString &janela, const QString &titulo, const QString &valor) {
        QWidget *w = Janela(janela);
        auto *g = w && w->isVisible() ? w->findChild<QTableView *>(QStringLiteral("grdRegistros")) : nullptr;
        // A missing model, a missing column and a missing value all end as -1, so one test covers
        // them.
        const int r = g && g->model() ? Linha(g, Coluna(g, titulo), valor) : -1;
        if (r < 0)
            return false;
        // Making the row current is what a click on it would do. The buttons of these windows act
        // on the current record.
        g->setCurrentIndex(g->model()->index(r, Coluna(g, titulo)));
        return true;
    }

    // Deleting in a register window: the row chosen, "&Excluir", the question told and answered "Sim",
    // the box after it told; under `rotulo`.
    QList<TPasso> PassosExcluir(const QString &rotulo, const QString &janela, const QString &titulo,
                                const QString &valor) {
        // Three steps that belong together: choose and ask, answer, and tell the box that
        // confirms. The last one requires a box within 10 seconds, so a deletion without a message
        // ends the run.
        return {{rotulo + QStringLiteral(" Excluir"),
                 [this, janela, titulo, valor] {
                     // The row is chosen in the same attempt as the click. When the button is not
                     // ready the whole attempt is repeated, so the right row is current when the
                     // click finally goes out.
                     if (Visivel<QMessageBox>() || !SelecionaLinha(janela, titulo, valor))
                         return false;
                     return ClicaNaJanela(janela, QStringLiteral("btnExcluir"));
                 },
                 20000},
                {rotulo + QStringLiteral(" pergunta"),
                 [this, rotulo] {
                     QMessageBox *caixa = Visivel<QMessageBox>();
                     if (!caixa)
                         return false;
                     Registra(QStringLiteral("%1 pergunta titulo=%2 texto=%3 botoes=%4")
                                  .arg(rotulo, caixa->windowTitle(), caixa->text(), Botoes(caixa->buttons())));
                     // Answers "Sim" when the box offers it. Any other box is dismissed with its
                     // first button, and its text in the log shows what came instead.
                     for (QAbstractButton *b : caixa->buttons())
                         if (SemAtalho(b->text()) == QLatin1String("Sim")) {
                             Clica(b);
                             return true;
                         }
                     Clica(caixa->buttons().first());
                     return true;
                 },
                 5000},
                {rotulo + QStringLiteral(" excluida"), [this, rotulo] { return Caixa(rotulo + QStringLiteral(" caixa")); },
                 10000}};
    }

    // The registers' saves, deletions and closes on the demo: the debt register closed by the window
    // system while a change is typed asks and "Não" keeps the window and the typing; after "Cancelar"
    // the second debt is deleted. The complement gets a row for April, saved, and its January row is
    // deleted. The fixed assets get a new item, saved, and their first item is deleted. The first debt
    // gets a movement for March, saved, and its December movement is deleted.
    void MontaRegistrosExclusao() {
        // Works through four windows, and each is closed before the next opens. The deletions run
        // after the inserts, so each register has its new row before the old one goes.
        m_limiteTotalMs = 150000;
        const QString dic = QStringLiteral("FrmDIC"), dcl = QStringLiteral("FrmDCL"), apc = QStringLiteral("frmapc");
        // Makes the closing step for a register window. It clicks "btnSair" on each tick until the
        // window is hidden or gone, and waits while a box is open, since it answers none.
        const auto fechada = [this](const QString &janela, const QString &rotulo) {
            return TPasso{rotulo + QStringLiteral(" fechada"),
                          [this, janela] {
                              if (Visivel<QMessageBox>())
                                  return false;
                              QWidget *w = Janela(janela);
                              if (!w || !w->isVisible())
                                  return true;
                              ClicaNaJanela(janela, QStringLiteral("btnSair"));
                              return false;
                          },
                          10000};
        };
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("dívida"), [this] { return ClicaNaPrincipal(QStringLiteral("BtnDivida")); }, 5000},
            {QStringLiteral("dívida Alterar"),
             [this, dic] {
                 // The row is chosen first and "btnAlterar" clicked only if that worked; a failure
                 // of either repeats both on the next tick.
                 return SelecionaLinha(dic, QStringLiteral("Código"), QStringLiteral("2")) &&
                        ClicaNaJanela(dic, QStringLiteral("btnAlterar"));
             },
             20000},
            {QStringLiteral("dívida digitada, fechada pelo sistema"),
             [this, dic] {
                 if (!Digita(dic, QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO DIGITADA")))
                     return false;
                 // The typed text is in the edit before the close is asked for, so the window has
                 // a change to ask about. The log tells which way the close took.
                 Registra(QStringLiteral("divida fechar via=") + FechaPeloSistema(Janela(dic)));
                 return true;
             },
             5000},
            {QStringLiteral("dívida pergunta ao fechar"),
             [this] {
                 QMessageBox *caixa = Visivel<QMessageBox>();
                 if (!caixa)
                     return false;
                 Registra(QStringLiteral("divida ao fechar texto=%1 botoes=%2").arg(caixa->text(), Botoes(caixa->buttons())));
                 // Just "Não" is clicked. Were the box to lack that button it would stay up, and
                 // the next step would find it again.
                 for (QAbstractButton *b : caixa->buttons())
                     if (SemAtalho(b->text()) == QStringLiteral("Não"))
                         Clica(b);
                 return true;
             },
             5000},
            {QStringLiteral("dívida depois do não"),
             [this, dic] {
                 if (QMessageBox *caixa = Visivel<QMessageBox>()) {
                     // the same question again: told, and answered as before
                     if (caixa != m_caixaVista) {
                         m_caixaVista = caixa;
                         Registra(QStringLiteral("divida ao fechar de novo texto=") + caixa->text());
                         for (QAbstractButton *b : caixa->buttons())
                             if (SemAtalho(b->text()) == QStringLiteral("Não"))
                                 Clica(b);
                     }
                     return false;
                 }
                 QWidget *w = Janela(dic);
                 auto *e = w ? w->findChild<QLineEdit *>(QStringLiteral("edtDESCRICAO")) : nullptr;
                 // Shows that the window and the typed text survived the "Não". "btnCancelar" then
                 // discards the change, which frees the buttons needed for the deletion.
                 Registra(QStringLiteral("divida depois do nao visivel=%1 texto=%2")
                              .arg(int(w && w->isVisible()))
                              .arg(e ? e->text() : QString()));
                 return ClicaNaJanela(dic, QStringLiteral("btnCancelar"));
             },
             5000},
        };
        // Uses the same record, code 2, whose change has just been cancelled.
        m_passos += PassosExcluir(QStringLiteral("divida"), dic, QStringLiteral("Código"), QStringLiteral("2"));
        m_passos += {
            fechada(dic, QStringLiteral("dívida")),
            {QStringLiteral("complemento"), [this] { return ClicaNaPrincipal(QStringLiteral("SpeedButton2")); }, 5000},
            {QStringLiteral("complemento Inserir"),
             [this, dcl] {
                 QWidget *w = Janela(dcl);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdRegistros")) : nullptr;
                 // Waits for rows before inserting, so the window has finished reading its list.
                 return g && g->model() && g->model()->rowCount() > 0 && ClicaNaJanela(dcl, QStringLiteral("btnIncluir"));
             },
             20000},
            {QStringLiteral("complemento campos"),
             [this, dcl] {
                 // The fields are filled from first to last, and a disabled one makes the step
                 // begin again on the next tick. The two amounts other than 0 are written with a
                 // decimal comma, "1.234,56" and "7,89".
                 const QList<QPair<QString, QString>> valores = {
                     {"EMPRESA", "1"},          {"PODER", "02"},         {"ORGAO", "002"},
                     {"UNIDADE", "01"},         {"VLCONCGARANTIA", "1.234,56"}, {"VLRECPRIVAT", "0"},
                     {"VLINCCONTRIB", "7,89"},  {"VLINCCONCINST", "0"},  {"VLINSCRPNINCCONTR", "0"},
                     {"VLINSCRPNINCINST", "0"}};
                 for (const auto &[campo, valor] : valores)
                     if (!Digita(dcl, campo, valor))
                         return false;
                 auto *mes = Janela(dcl)->findChild<QComboBox *>(QStringLiteral("edtMESREF"));
                 if (!mes)
                     return false;
                 // The month is chosen by its full text, number and name, so the step does not
                 // depend on the item's position.
                 mes->setCurrentIndex(mes->findText(QStringLiteral("04 - ABRIL")));
                 return ClicaNaJanela(dcl, QStringLiteral("btnConfirmar"));
             },
             5000},
            {QStringLiteral("complemento gravado"), [this] { return Caixa(QStringLiteral("complemento gravado")); },
             10000},
        };
        // The row is found by the month's number as the grid shows it, "01", while the new row was
        // entered with the text "04 - ABRIL".
        m_passos += PassosExcluir(QStringLiteral("complemento"), dcl, QStringLiteral("Mês Referência"),
                                  QStringLiteral("01"));
        m_passos += {
            fechada(dcl, QStringLiteral("complemento")),
            {QStringLiteral("ativo"), [this] { return ClicaNaPrincipal(QStringLiteral("btn_apc")); }, 5000},
            {QStringLiteral("ativo Inserir"),
             [this, apc] {
                 QWidget *w = Janela(apc);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdRegistros")) : nullptr;
                 return g && g->model() && g->model()->rowCount() > 0 && ClicaNaJanela(apc, QStringLiteral("btnIncluir"));
             },
             20000},
            {QStringLiteral("ativo campos"),
             [this, apc] {
                 // These field names are in lower case because they are part of the object names,
                 // which findChild compares with case.
                 const QList<QPair<QString, QString>> valores = {
                     {"empresa", "1"},          {"exercicio", "2026"},     {"vsaldoant", "100,00"},
                     {"vinscricao", "50,25"},   {"vrecebimento", "20,00"}, {"vcancelamento", "0"},
                     {"vemcampacao", "0"},      {"especificacao", "ITEM NOVO DO ROTEIRO"}};
                 for (const auto &[campo, valor] : valores)
                     if (!Digita(apc, campo, valor))
                         return false;
                 auto *tipo = Janela(apc)->findChild<QComboBox *>(QStringLiteral("edttplancto"));
                 if (!tipo)
                     return false;
                 tipo->setCurrentIndex(2);
                 return ClicaNaJanela(apc, QStringLiteral("btnConfirmar"));
             },
             5000},
            {QStringLiteral("ativo gravado"),
             [this, apc] {
                 if (Caixa(QStringLiteral("ativo caixa")))
                     return false;
                 QWidget *w = Janela(apc);
                 auto *confirmar = w ? w->findChild<QPushButton *>(QStringLiteral("btnConfirmar")) : nullptr;
                 // No message is required after this save. A disabled "btnConfirmar" shows that
                 // the window has left edit mode, and any box on the way is told and answered
                 // first.
                 if (!confirmar || confirmar->isEnabled())
                     return false;
                 Registra(QStringLiteral("ativo gravado"));
                 return true;
             },
             10000},
        };
        // Finds the item by its code, "1", and not by its place, as the new item may have changed
        // the order.
        m_passos += PassosExcluir(QStringLiteral("ativo"), apc, QStringLiteral("Cod."), QStringLiteral("1"));
        const QString mov = QStringLiteral("FrmDicDetalhe");
        m_passos += {
            fechada(apc, QStringLiteral("ativo")),
            // the debt movements, from the main window's pop-up menu: a new one for the first debt's
            // March, saved; then its December deleted
            {QStringLiteral("menu"),
             [this] {
                 QWidget *p = Principal();
                 auto *mdi = p ? p->findChild<QMdiArea *>() : nullptr;
                 if (!mdi || Visivel<QMessageBox>())
                     return false;
                 QWidget *alvo = mdi->viewport();
                 const QPoint ponto(alvo->width() / 2, alvo->height() / 2);
                 // The menu is asked for in the middle of the working area and the event is
                 // posted, so the menu's loop begins after this step has returned.
                 QCoreApplication::postEvent(
                     alvo, new QContextMenuEvent(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto)));
                 return true;
             },
             5000},
            {QStringLiteral("Movimentação da Dívida"),
             [] {
                 QMenu *menu = Visivel<QMenu>();
                 if (!menu)
                     return false;
                 // When the entry is missing the step goes on looking until its limit, so here a
                 // menu without it ends the run. The loop may go on using the action after hide(),
                 // as hiding does not destroy the menu.
                 for (QAction *a : menu->actions())
                     if (a->text() == QStringLiteral("Movimentação da Dívida")) {
                         menu->hide();
                         QMetaObject::invokeMethod(a, "trigger", Qt::QueuedConnection);
                         return true;
                     }
                 return false;
             },
             5000},
            {QStringLiteral("movimento Inserir"),
             [this, mov] {
                 QWidget *w = Janela(mov);
                 auto *g = w ? w->findChild<QTableView *>(QStringLiteral("grdRegistros")) : nullptr;
                 return g && g->model() && g->model()->rowCount() > 0 && ClicaNaJanela(mov, QStringLiteral("btnIncluir"));
             },
             20000},
            {QStringLiteral("movimento campos"),
             [this, mov] {
                 // The two inputs show whether the window is in edit mode. The window's boxes are
                 // looked up only after both accepted their text, so the window is known to exist
                 // by then.
                 if (!Digita(mov, QStringLiteral("CODDIC"), QStringLiteral("1")) ||
                     !Digita(mov, QStringLiteral("VLRDETALHE"), QStringLiteral("123,45")))
                     return false;
                 QWidget *w = Janela(mov);
                 auto *mes = w->findChild<QComboBox *>(QStringLiteral("edtMESREF"));
                 auto *tipo = w->findChild<QComboBox *>(QStringLiteral("edtTPDETALHE"));
                 if (!mes || !tipo)
                     return false;
                 // The month is matched by its full text, and the kind of movement by its
                 // position, the second item.
                 mes->setCurrentIndex(mes->findText(QStringLiteral("03 - MARÇO")));
                 tipo->setCurrentIndex(1);
                 return ClicaNaJanela(mov, QStringLiteral("btnConfirmar"));
             },
             5000},
            {QStringLiteral("movimento gravado"), [this] { return Caixa(QStringLiteral("movimento gravado")); }, 10000},
        };
        m_passos += PassosExcluir(QStringLiteral("movimento"), mov, QStringLiteral("Mês Lançamento"), QStringLiteral("12"));
        m_passos += {fechada(mov, QStringLiteral("movimento"))};
        m_passos += PassosSair();
    }

    // ---------------------------------------------------------------- two desks on one server
    // Two copies of the program, each with this script (ZUVGO_ROTEIRO_MESA "A" or "B"), take turns
    // through files in the folder ZUVGO_ROTEIRO_SINAIS: a desk writes "<desk>-<step>" once a step is
    // done and waits for the other's before its next save; a desk that gives up writes "<desk>-falhou",
    // and the other then ends too instead of waiting out its time.
    static QString CaminhoSinal(const QString &nome) {
        // The signals are plain files in one folder that both copies have to be given. The path is
        // built anew on each call, so the variable is read when it is needed.
        return QDir(qEnvironmentVariable("ZUVGO_ROTEIRO_SINAIS")).filePath(nome);
    }
    // The file stays empty: that it exists is the whole message. Nothing here removes a signal, so
    // a folder with files of an earlier run would let the waits pass at once; each run needs an
    // empty one.
    static void Sinaliza(const QString &nome) {
        QFile f(CaminhoSinal(nome));
        f.open(QIODevice::WriteOnly);
    }
    // The desk's letter is read when the step runs, not when it is made. Desk A announcing
    // "numero" writes the file "A-numero".
    TPasso PassoSinal(const QString &etapa) {
        return {QStringLiteral("sinal ") + etapa,
                [this, etapa] {
                    Sinaliza(m_mesa + u'-' + etapa);
                    return true;
                },
                1000};
    }
    // Waits for the other desk's step (`de` another writer, the test, when given).
    TPasso PassoEspera(const QString &etapa, const QString &de = QString()) {
        return {QStringLiteral("espera ") + etapa,
                [this, etapa, de] {
                    // The other desk's failure is looked for before the awaited signal, on each
                    // tick, so this desk ends with code 8 soon after the other gives up and does
                    // not wait out the 120 seconds.
                    if (QFileInfo::exists(CaminhoSinal(m_outra + QStringLiteral("-falhou")))) {
                        Registra(QStringLiteral("a outra mesa falhou"));
                        ::_exit(8);
                    }
                    // The awaited name is the writer, a dash and the step. Desk A waiting for
                    // "valor" looks for "B-valor"; with "T" given as the writer and "mudou" as the
                    // step it looks for "T-mudou".
                    return QFileInfo::exists(CaminhoSinal((de.isEmpty() ? m_outra : de) + u'-' + etapa));
                },
                120000};
    }

    // The configuration screen when it is on the screen, else null, so the steps of both desks can
    // chain their lookups on it.
    static QWidget *Config() {
        QWidget *w = Janela(QStringLiteral("FrmConfig"));
        return w && w->isVisible() ? w : nullptr;
    }
    // The configuration screen's page that holds the grid `grade`, brought to the front as a click on
    // its tab would (the page may read its rows again as it opens); the step ends once `pronta` holds.
    TPasso PassoPagina(const QString &rotulo, const QString &grade, std::function<bool()> pronta) {
        return {rotulo,
                [this, grade, pronta] {
                    QWidget *w = Config();
                    auto *abas = w ? w->findChild<QTabWidget *>(QStringLiteral("RzPageControl1")) : nullptr;
                    auto *g = w ? w->findChild<QTableView *>(grade) : nullptr;
                    if (!abas || !g || Visivel<QMessageBox>())
                        return false;
                    int pagina = -1;
                    for (int i = 0; i < abas->count(); ++i)
                        if (abas->widget(i)->isAncestorOf(g))
                            pagina = i;
                    // The change of page is queued, since opening the page may read rows and show
                    // a box. m_pedida keeps the request from being queued again on the ticks until
                    // the page is in front.
                    if (abas->currentIndex() != pagina) {
                        if (!m_pedida)
                            QMetaObject::invokeMethod(
                                abas, [abas, pagina] { abas->setCurrentIndex(pagina); },
                                Qt::QueuedConnection);
                        m_pedida = true;
                        return false;
                    }
                    // `pronta` may write to the log when it succeeds, so it is asked only with the
                    // right page in front, and its first true ends the step.
                    if (!pronta())
                        return false;
                    // Cleared for the next step of this kind; left set, that step would not ask
                    // for its own page.
                    m_pedida = false;
                    return true;
                },
                30000};
    }
    // The settlements grid's cell of the column titled `titulo` on the settlement the test names.
    QModelIndex CelulaLiquidacao(const QString &titulo) const {
        // Looks the cell up from scratch on each call, because the grid may have read its rows
        // again since. An invalid index stands for a missing screen, grid, column or row.
        QWidget *w = Config();
        auto *g = w ? w->findChild<QTableView *>(QStringLiteral("DBGrid7")) : nullptr;
        QAbstractItemModel *m = g ? g->model() : nullptr;
        const int numero = m ? Coluna(g, QStringLiteral("Liquidação")) : -1;
        const int c = m ? Coluna(g, titulo) : -1;
        // The number may be shown with dots between the thousands. They are removed before the
        // comparison, so "1.234" matches a settlement given as "1234".
        for (int r = 0; numero >= 0 && c >= 0 && r < m->rowCount(); ++r)
            if (m->index(r, numero).data().toString().remove(u'.').trimmed() == m_liquidacao)
                return m->index(r, c);
        return {};
    }
    // What came of the save just started: every box it showed (each answered with its first button),
    // told on one line once the save has returned: "<rotulo> gravado" or "<rotulo> caixa texto=...".
    TPasso PassoDesfecho(const QString &rotulo) {
        return {rotulo + QStringLiteral(" desfecho"),
                [this, rotulo] {
                    if (QMessageBox *caixa = Visivel<QMessageBox>()) {
                        // Collects the text once for each box, by the mark set on it, and
                        // dismisses it with its first button. Several boxes in a row end up on one
                        // line, separated by " | ".
                        if (!caixa->property("zuvRoteiroVista").toBool()) {
                            caixa->setProperty("zuvRoteiroVista", true);
                            m_caixas << caixa->text();
                            Clica(caixa->buttons().first());
                        }
                        return false;
                    }
                    // No box on the screen is not enough: the save may still be working before its
                    // first box or between two. m_feito turns true only when the call that started
                    // the save has returned.
                    if (!m_feito)
                        return false;
                    Registra(m_caixas.isEmpty() ? rotulo + QStringLiteral(" gravado")
                                                : rotulo + QStringLiteral(" caixa texto=") +
                                                      m_caixas.join(QStringLiteral(" | ")));
                    return true;
                },
                60000};
    }
    // `valor` typed into the settlement's cell of `titulo` and handed to the grid as its editor does
    // (the grid writes it at once), then what came of it.
    QList<TPasso> PassosCelula(const QString &rotulo, const QString &titulo, const QString &valor) {
        return {{rotulo,
                 [this, titulo, valor] {
                     if (Visivel<QMessageBox>())
                         return false;
                     // Held as a persistent index so that it still points at the same cell when
                     // the queued call runs; an invalid one means that the row is not listed yet.
                     const QPersistentModelIndex i(CelulaLiquidacao(titulo));
                     if (!i.isValid())
                         return false;
                     auto *m = const_cast<QAbstractItemModel *>(i.model());
                     // Both are reset before the save is queued, so PassoDesfecho cannot take the
                     // end or the boxes of an earlier save for this one's.
                     m_feito = false;
                     m_caixas.clear();
                     QMetaObject::invokeMethod(
                         m,
                         [this, m, i, valor] {
                             // setData returns after any box it opened has been closed. The flag
                             // on the next line therefore marks the end of the whole save, boxes
                             // included.
                             m->setData(i, valor, Qt::EditRole);
                             m_feito = true;
                         },
                         Qt::QueuedConnection);
                     return true;
                 },
                 20000},
                PassoDesfecho(rotulo)};
    }
    // The responsible person the test names, chosen in the list, and "Alterar": the form shows them.
    QList<TPasso> PassosAlterarResponsavel(const QString &rotulo) {
        // The person is looked up in the list on each use, as a save may have had it read again.
        // The second step makes sure that the form is open on that very person before a field is
        // typed into.
        return {{rotulo + QStringLiteral(" Alterar"),
                 [this] {
                     QWidget *w = Config();
                     auto *g = w ? w->findChild<QTableView *>(QStringLiteral("DBGridResp")) : nullptr;
                     auto *b = w ? w->findChild<QPushButton *>(QStringLiteral("BtnAlterar")) : nullptr;
                     if (!g || !g->model() || !b || !b->isEnabled() || Visivel<QMessageBox>())
                         return false;
                     const int c = Coluna(g, QStringLiteral("Nome"));
                     const int linha = Linha(g, c, m_pessoa);
                     if (linha < 0)
                         return false;
                     g->setCurrentIndex(g->model()->index(linha, c));
                     Clica(b);
                     return true;
                 },
                 20000},
                {rotulo + QStringLiteral(" ficha"),
                 [this] {
                     QWidget *w = Config();
                     auto *nome = w ? w->findChild<QLineEdit *>(QStringLiteral("EdtNOME")) : nullptr;
                     // An enabled name field shows edit mode, and its text shows whose record it
                     // is. Both are needed, as the form could be showing another person.
                     return nome && nome->isEnabled() && nome->text().trimmed() == m_pessoa;
                 },
                 10000}};
    }
    // `valor` typed into the form's field `campo` and "Confirmar", then what came of it.
    QList<TPasso> PassosCampoResponsavel(const QString &rotulo, const QString &campo, const QString &valor) {
        return {{rotulo,
                 [this, campo, valor] {
                     QWidget *w = Config();
                     auto *e = w ? w->findChild<QLineEdit *>(QStringLiteral("Edt") + campo) : nullptr;
                     auto *ok = w ? w->findChild<QPushButton *>(QStringLiteral("BtnOk")) : nullptr;
                     if (!e || !e->isEnabled() || !ok || !ok->isEnabled() || Visivel<QMessageBox>())
                         return false;
                     // Only this field is changed; the others keep what the form read, which is
                     // what makes a change made elsewhere in the meantime show up on saving.
                     e->setText(valor);
                     m_feito = false;
                     m_caixas.clear();
                     QMetaObject::invokeMethod(
                         ok,
                         [this, ok] {
                             // click() is called directly inside the queued call, and not through
                             // Clica, so that the flag is set after the save and its boxes are
                             // finished. Queued a second time, it would return at once and tell
                             // nothing.
                             ok->click();
                             m_feito = true;
                         },
                         Qt::QueuedConnection);
                     return true;
                 },
                 10000},
                PassoDesfecho(rotulo)};
    }

    // Desk A and desk B on the configuration screen over one database. Both open it and read the
    // rows; then, in turn: A types the settlement's first number (its "Nr. Liq ZUV"); B, which read
    // the row before, changes its "Valor Original"; A, which read the amount before B's change, changes
    // it too. On the responsible persons' page A changes the person's start date twice; B, which read
    // the person before, changes the same date, is refused, cancels, and changes the person's position.
    // A reads the person again, another writer (the test, once B's last save is done) moves the start
    // by a tenth of a millisecond (file "T-mudou"), and A changes the date once more.
    // Each desk then closes the screen (answering "Sim" to a question about changes left) and ends.
    void MontaDuasMesas() {
        // The waiting for the other desk counts against this limit as well, so it is far above the
        // default.
        m_limiteTotalMs = 280000;
        m_mesa = qEnvironmentVariable("ZUVGO_ROTEIRO_MESA");
        // Any value other than "A" plays the second desk and waits for signals written by "A". The
        // letter also becomes the first part of this desk's own signal names.
        m_outra = m_mesa == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
        m_liquidacao = qEnvironmentVariable("ZUVGO_ROTEIRO_LIQUIDACAO");
        m_pessoa = qEnvironmentVariable("ZUVGO_ROTEIRO_PESSOA");
        const bool a = m_mesa == QLatin1String("A");
        const QString numero = QStringLiteral("Nr. Liq ZUV"), valor = QStringLiteral("Valor Original");
        // The readiness test for the persons' page, used for both desks: the list has been read
        // and holds the person both are going to change.
        const auto pessoaNaLista = [this] {
            QWidget *w = Config();
            auto *g = w ? w->findChild<QTableView *>(QStringLiteral("DBGridResp")) : nullptr;
            return g && g->model() && Linha(g, Coluna(g, QStringLiteral("Nome")), m_pessoa) >= 0;
        };
        // Both desks do this part. Each has read the settlements before it writes "aberta" and
        // goes on only after the other's, so neither saves before both hold the old rows.
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("configurações"),
             [this] { return ClicaNaPrincipal(QStringLiteral("btnEntidades")); }, 5000},
            PassoPagina(QStringLiteral("liquidações"), QStringLiteral("DBGrid7"),
                        [this, numero] {
                            const QModelIndex i = CelulaLiquidacao(numero);
                            if (!i.isValid())
                                return false;
                            Registra(QStringLiteral("liq aberta numero=") + i.data().toString());
                            return true;
                        }),
            PassoSinal(QStringLiteral("aberta")),
            PassoEspera(QStringLiteral("aberta")),
        };
        // The turns for the settlement run A "numero", B "valor", A "valor". Each desk saves,
        // signals and waits, so the saves come in that order, however fast either copy is.
        if (a) {
            m_passos += PassosCelula(QStringLiteral("liq numero"), numero, QStringLiteral("900146"));
            m_passos += {PassoSinal(QStringLiteral("numero")), PassoEspera(QStringLiteral("valor"))};
            m_passos += PassosCelula(QStringLiteral("liq valor"), valor, QStringLiteral("42.000,00"));
            m_passos.append(
                PassoPagina(QStringLiteral("responsáveis"), QStringLiteral("DBGridResp"), pessoaNaLista));
            // The second change follows the first on the same record, without reading the page
            // again in between, so it depends on the first save having left the desk with the
            // current state of the record.
            for (const QString &data : {QStringLiteral("02/01/2026"), QStringLiteral("03/01/2026")}) {
                m_passos += PassosAlterarResponsavel(QStringLiteral("resp ") + data);
                m_passos += PassosCampoResponsavel(QStringLiteral("resp data ") + data,
                                                   QStringLiteral("DATA_INICIO"), data);
            }
            m_passos.append(PassoSinal(QStringLiteral("responsavel")));
            // the person read again; then another writer moves the start by a tenth of a millisecond
            // and A's next change of the date is refused
            m_passos += {PassoPagina(QStringLiteral("liquidações de novo"), QStringLiteral("DBGrid7"),
                                     [] { return true; }),
                         PassoPagina(QStringLiteral("responsáveis de novo"), QStringLiteral("DBGridResp"),
                                     pessoaNaLista),
                         PassoSinal(QStringLiteral("relido")),
                         PassoEspera(QStringLiteral("mudou"), QStringLiteral("T"))};
            // The test has moved the stored start by now, after this desk signalled "relido", so
            // the form is opened on rows that are older than the database.
            m_passos += PassosAlterarResponsavel(QStringLiteral("resp data 05/01/2026"));
            m_passos += PassosCampoResponsavel(QStringLiteral("resp data 05/01/2026"),
                                               QStringLiteral("DATA_INICIO"), QStringLiteral("05/01/2026"));
        } else {
            // Desk B holds still until A has saved the settlement's number, so that its own row,
            // read before that, is out of date when it types the amount.
            m_passos.append(PassoEspera(QStringLiteral("numero")));
            m_passos += PassosCelula(QStringLiteral("liq valor"), valor, QStringLiteral("41.000,00"));
            m_passos.append(
                PassoPagina(QStringLiteral("responsáveis"), QStringLiteral("DBGridResp"), pessoaNaLista));
            // The persons' page is opened before "valor" is signalled, and A waits for that signal
            // before it goes to the persons. B has therefore read the person ahead of A's changes,
            // which its next save depends on.
            m_passos += {PassoSinal(QStringLiteral("valor")), PassoEspera(QStringLiteral("responsavel"))};
            m_passos += PassosAlterarResponsavel(QStringLiteral("resp data"));
            m_passos += PassosCampoResponsavel(QStringLiteral("resp data 04/01/2026"),
                                               QStringLiteral("DATA_INICIO"), QStringLiteral("04/01/2026"));
            // The refused save leaves the form in edit mode. It is cancelled, and the name field
            // being disabled again shows that the form is free for the next change.
            m_passos +=
                {{QStringLiteral("resp Cancelar"),
                  [this] { return ClicaNaJanela(QStringLiteral("FrmConfig"), QStringLiteral("BtnCancel")); },
                  10000},
                 {QStringLiteral("resp cancelado"),
                  [] {
                      QWidget *w = Config();
                      auto *nome = w ? w->findChild<QLineEdit *>(QStringLiteral("EdtNOME")) : nullptr;
                      return nome && !nome->isEnabled();
                  },
                  10000}};
            m_passos += PassosAlterarResponsavel(QStringLiteral("resp cargo"));
            m_passos += PassosCampoResponsavel(QStringLiteral("resp cargo"), QStringLiteral("CARGO"),
                                               QStringLiteral("Controladora Interna"));
            // Neither desk waits for this one; it announces that this desk has made its last save.
            m_passos.append(PassoSinal(QStringLiteral("cargo")));
        }
        m_passos += {
            // a record left in edit mode (a refused save) is cancelled first, as "Sair" waits for it
            {QStringLiteral("configuração Sair"),
             [this] {
                 // As long as "BtnCancel" can be clicked there is a record in edit mode; the click
                 // is sent and the step tried again. Once it is disabled the call gives false and
                 // "BtnSair" gets its turn.
                 if (ClicaNaJanela(QStringLiteral("FrmConfig"), QStringLiteral("BtnCancel")))
                     return false;
                 return ClicaNaJanela(QStringLiteral("FrmConfig"), QStringLiteral("BtnSair"));
             },
             10000},
            {QStringLiteral("configuração fechada"),
             [this] {
                 if (QMessageBox *caixa = Visivel<QMessageBox>()) {
                     // Told and answered once, by the mark on the box. "Sim" is preferred, and the
                     // first button is used when the box has none.
                     if (!caixa->property("zuvRoteiroVista").toBool()) {
                         caixa->setProperty("zuvRoteiroVista", true);
                         Registra(QStringLiteral("config pergunta texto=") + caixa->text());
                         QAbstractButton *sim = caixa->buttons().first();
                         for (QAbstractButton *b : caixa->buttons())
                             if (SemAtalho(b->text()) == QLatin1String("Sim"))
                                 sim = b;
                         Clica(sim);
                     }
                     return false;
                 }
                 if (Janela(QStringLiteral("FrmConfig")) && Janela(QStringLiteral("FrmConfig"))->isVisible())
                     return false;
                 Registra(QStringLiteral("config fechada"));
                 return true;
             },
             20000},
        };
        m_passos += PassosSair();
    }

    // The default tour. It tries the feature buttons, opens the generation screen and its folder
    // chooser, checks that the exit button first closes just the open screen, and that "Não" to
    // the final question keeps the program running. The order matters: the exit test needs the
    // screen left open by the steps before it.
    void Monta() {
        m_passos = {
            PassoPrincipal(),
            {QStringLiteral("funcionalidade indisponível"), [this] { return TentaIndisponivel(); }, 30000},
            {QStringLiteral("caixa fechada"), [] { return !Visivel<QMessageBox>(); }, 5000},
            {QStringLiteral("Gerar TXT"), [this] { return ClicaNaPrincipal(QStringLiteral("btnGerar")); },
             5000},
            {QStringLiteral("tela de geração"),
             [] {
                 // The screen is looked for below the main window, so one opened as a separate
                 // window would not be found and the step would time out.
                 QWidget *p = Principal();
                 QWidget *tela = p ? p->findChild<QWidget *>(QStringLiteral("FrmGeraTorvim")) : nullptr;
                 auto *pasta =
                     tela ? tela->findChild<QAbstractButton *>(QStringLiteral("SpeedButton1")) : nullptr;
                 if (!pasta || !tela->isVisible())
                     return false;
                 Clica(pasta);
                 return true;
             },
             30000},
            {QStringLiteral("seletor de pasta"),
             [this] {
                 QFileDialog *d = Visivel<QFileDialog>();
                 if (!d)
                     return false;
                 QList<QAbstractButton *> botoes;
                 // The dialog may hold more than one button box; the buttons of all of them are
                 // put together so that the log shows their captions in one list.
                 for (QDialogButtonBox *caixa : d->findChildren<QDialogButtonBox *>())
                     botoes += caixa->buttons();
                 QStringList rotulos;
                 // Empty labels are skipped, as they would only add bare separators to the list of
                 // captions.
                 for (QLabel *l : d->findChildren<QLabel *>())
                     if (!l->text().isEmpty())
                         rotulos << SemAtalho(l->text());
                 // a folder's row of the detail view, once the model has read the folder
                 auto *modelo = d->findChild<QFileSystemModel *>();
                 const QModelIndex raiz =
                     modelo ? modelo->index(d->directory().absolutePath()) : QModelIndex();
                 QModelIndex pastaFilha;
                 // Stops at the first entry that is a folder. The model reads the disk in the
                 // background, so the loop finds nothing until the rows have arrived.
                 for (int r = 0; modelo && r < modelo->rowCount(raiz) && !pastaFilha.isValid(); ++r)
                     if (modelo->isDir(modelo->index(r, 0, raiz)))
                         pastaFilha = modelo->index(r, 0, raiz);
                 // After 5 seconds without a subfolder the step goes on and leaves out the line
                 // about it, since the chosen folder may simply have none. The time comes from the
                 // step's own clock, kept by Tique.
                 if (!pastaFilha.isValid() && m_inicio.elapsed() < 5000)
                     return false;
                 Registra(QStringLiteral("pasta titulo=%1 botoes=%2 rotulos=%3")
                              .arg(d->windowTitle(), Botoes(botoes), rotulos.join(u'|')));
                 // In a QFileSystemModel column 2 is the type and column 3 the date of the last
                 // change, so these two texts show how the program words and formats them.
                 if (pastaFilha.isValid())
                     Registra(QStringLiteral("pasta tipo=%1 data=%2")
                                  .arg(pastaFilha.siblingAtColumn(2).data().toString(),
                                       pastaFilha.siblingAtColumn(3).data().toString()));
                 // Cancels the chooser, so the screen keeps the folder it had.
                 QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
                 return true;
             },
             10000},
            {QStringLiteral("seletor fechado"), [] { return !Visivel<QFileDialog>(); }, 5000},
            {QStringLiteral("Sair com a tela aberta"),
             [this] { return ClicaNaPrincipal(QStringLiteral("btnfechar")); }, 5000},
            {QStringLiteral("tela fechada"),
             [this] {
                 QWidget *p = Principal();
                 // With a screen open the exit button is expected to close that screen without
                 // asking. A question at this point is a failure of its own and ends the run with
                 // code 5.
                 if (Visivel<QMessageBox>()) {
                     Registra(QStringLiteral("pergunta com a tela aberta"));
                     ::_exit(5);
                 }
                 // Waits until the screen has been destroyed; being hidden would not be enough, as
                 // findChild would still find it.
                 if (p->findChild<QWidget *>(QStringLiteral("FrmGeraTorvim")))
                     return false;
                 Registra(QStringLiteral("sair fechou a tela"));
                 return true;
             },
             5000},
            {QStringLiteral("Sair"), [this] { return ClicaNaPrincipal(QStringLiteral("btnfechar")); }, 5000},
            {QStringLiteral("Não"),
             [this] { return Responde(QStringLiteral("pergunta"), QStringLiteral("Não")); }, 5000},
            {QStringLiteral("depois do Não"),
             [this] {
                 if (Visivel<QMessageBox>())
                     return false;
                 // a moment for a close that the answer might have started
                 if (!m_pausa.isValid())
                     m_pausa.start();
                 if (m_pausa.elapsed() < 300)
                     return false;
                 QWidget *p = Principal();
                 // A 1 shows that the main window is still there after "Não"; the tour then ends
                 // the program properly with PassosSair.
                 Registra(QStringLiteral("depois do nao visivel=%1").arg(int(p && p->isVisible())));
                 return true;
             },
             5000},
        };
        m_passos += PassosSair();
    }

    // Opened in the constructor and written only through Registra, which keeps each record to one
    // flushed line.
    QFile m_saida;
    // Empty in all scenarios but that one, which is how Tique knows whether a failure has to be
    // signalled to another copy.
    QString m_mesa, m_outra;        // the two-desk scenario: this desk and the other
    QString m_liquidacao, m_pessoa; // the settlement and the responsible person both desks change
    // Shared by the PassoPagina steps, which run one after the other; a step that ends has to
    // leave it false.
    bool m_pedida = false;          // a page asked for, not shown yet
    // Valid together with m_caixas: both are reset when a save is queued and read by
    // PassoDesfecho.
    bool m_feito = false;           // the save just started has returned
    QStringList m_caixas;           // the boxes it showed
    // In milliseconds, for the whole scenario. A scenario with long runs sets its own value at the
    // top of its Monta method, before the timer starts.
    qint64 m_limiteTotalMs = 120000;
    // Kept between ticks because the end box disappears before the run is over. Code that waits
    // for several runs has to clear it after each.
    bool m_respondeuFim = false; // the box that ends a run was answered
    // A QPointer, so it turns null if the send screen is destroyed while steps still refer to its
    // page.
    QPointer<QWidget> m_aba;     // the court send screen's tab in use
    QString m_fechou;            // the window whose close was asked of the window system
    // A QPointer, so a box that has been destroyed does not stay remembered by its address, which
    // a new box could receive.
    QPointer<QMessageBox> m_caixaVista; // a box already told
    QPointer<QWidget> m_anterior; // a window that is to give way to a new one
    QPointer<QWidget> m_vigiada;  // a window whose close events are counted
    // Raised by eventFilter and cleared by the step that installs the filter.
    int m_fechamentos = 0;
    // Used by the default tour alone, together with the two fields that follow it: the list, the
    // position in it, and whether the click for that position has been sent.
    QStringList m_botoes;
    int m_botao = 0;
    bool m_clicou = false;
    QList<TPasso> m_passos;
    // The index of the step being tried. It only grows, so a scenario cannot go back; something to
    // be repeated is written into the list again.
    int m_passo = 0;
    QTimer m_relogio;
    // Four clocks: m_total for the scenario, m_inicio for the current step, m_espera for the time
    // since an action that a later step reads, and m_pausa for a quiet moment within one step. The
    // validity of m_inicio and m_pausa tells whether they are running, so they are invalidated
    // after use.
    QElapsedTimer m_total, m_inicio, m_espera, m_pausa;
};

} // namespace

// The entry point Qt looks for. The macro embeds the plugin's description from roteiro.json, and
// the moc file included at the end is needed because the class is declared in a source file and
// not in a header.
class TRoteiroPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "roteiro.json")
public:
    // Ignores the key and the specification it is given, since the scenario is chosen through the
    // environment. Creating the object is all that is needed: its constructor starts the timer
    // that plays the script.
    QObject *create(const QString &, const QString &) override { return new TRoteiro(); }
};

#include "Roteiro.moc"
