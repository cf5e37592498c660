#include "ui/controls/identite/paneladresse.h"

#include "ui/controls/flatboutonimage.h"
#include "ui/controls/menus.h"
#include "ui/controls/skincombo.h"
#include "ui/controls/skinedits.h"
#include "ui/entry/gestionsaisies.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

namespace zv {

namespace {

QString A(const char* ATexte) { return QString::fromUtf8(ATexte); }

const char* const RS_Adresse = "Adresse";
const char* const RS_CodePostal = "Code Postal";
const char* const RS_LibellesLieux[4] = {"Ville", "Département", "Pays", "Etat/Province/Région"};
const char* const RS_AucunLieu[4] = {"Aucune", "Aucune", "Aucun", "Aucun"};
const char* const RS_AucuneAdresse = "Aucune adresse renseignée";

QLabel* Libelle(QWidget* AParent, const QString& ATexte) {
    auto* l = new QLabel(ATexte, AParent);
    l->setWordWrap(true);
    return l;
}

// The width of n letters "W" in the font.
int LargeurW(const QFont& AFont, int n) { return QFontMetrics(AFont).horizontalAdvance(QString(n, QLatin1Char('W'))); }

int Bas(const QWidget* w) { return w->y() + w->height(); }
int Droite(const QWidget* w) { return w->x() + w->width(); }

} // namespace

TMVSkinPanelAdresseEdition::TMVSkinPanelAdresseEdition(QWidget* AParent) : TMVCustomSkinPanel(AParent) {
    FVerrou = true;
    FBlocLignes = new QWidget(this);
    FLabelAdresse = Libelle(FBlocLignes, A(RS_Adresse));
    for (int i = 0; i < 10; ++i) {
        FEditsLignes[i] = new TMVbsSkinEdit(FBlocLignes);
        FEditsLignes[i]->setObjectName(QStringLiteral("LigneAdresse%1").arg(i + 1));
        FEditsLignes[i]->installEventFilter(this);
    }
    FBlocCodeVille = new QWidget(this);
    FBlocCode = new QWidget(FBlocCodeVille);
    FLabelCode = Libelle(FBlocCode, A(RS_CodePostal));
    FEditCodePostal = new TMVbsSkinEdit(FBlocCode);
    FEditCodePostal->setMaxLength(NbCaracteresCodePostal);
    FEditCodePostal->setProperty("Tag", 0);
    FEditCodePostal->installEventFilter(this);
    for (int l = 0; l < 4; ++l) {
        QWidget* parent = (l == lVille || l == lProvince) ? FBlocCodeVille : static_cast<QWidget*>(this);
        FBlocs[l] = new QWidget(parent);
        FLabels[l] = Libelle(FBlocs[l], A(RS_LibellesLieux[l]));
        FCombos[l] = new TMVbsSkinComboBox(FBlocs[l]);
        FCombos[l]->resize(FCombos[l]->width(), 20);
        FBoutons[l] = new TMVFlatBoutonImage(FBlocs[l]);
        FBoutons[l]->SetCaption(QStringLiteral("..."));
        FBoutons[l]->resize(18, 20);
        const auto lieu = TypeLieu(l);
        QObject::connect(FCombos[l], &QComboBox::activated, this, [this, lieu] { SelectionChangee(lieu); });
    }
    FBoutons[lVille]->SetOnClick(TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinPanelAdresseEdition*>(o)->Choisir(lVille); }});
    FBoutons[lDepartement]->SetOnClick(
        TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinPanelAdresseEdition*>(o)->Choisir(lDepartement); }});
    FBoutons[lPays]->SetOnClick(TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinPanelAdresseEdition*>(o)->Choisir(lPays); }});
    FBoutons[lProvince]->SetOnClick(
        TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinPanelAdresseEdition*>(o)->Choisir(lProvince); }});
    for (int i = 0; i < FNbLignes; ++i)
        FLignes << QString();
    FVerrou = false;
    SetGestionActivation(true);
    MettreAJourVisibilite();
    Disposer();
}

TMVSkinPanelAdresseEdition::~TMVSkinPanelAdresseEdition() = default;

void TMVSkinPanelAdresseEdition::SetNbLignesAdresse(int A) {
    const int n = std::clamp(A, 0, 10);
    if (n == FNbLignes)
        return;
    FNbLignes = n;
    FLignes = QStringList();
    for (int i = 0; i < n; ++i)
        FLignes << QString();
    for (int i = 0; i < 10; ++i)
        FEditsLignes[i]->clear();
    MettreAJourVisibilite();
    Disposer();
}

void TMVSkinPanelAdresseEdition::SetAvecVille(bool A) {
    FAvec[lVille] = A;
    MettreAJourVisibilite();
    Disposer();
}
void TMVSkinPanelAdresseEdition::SetAvecPays(bool A) {
    FAvec[lPays] = A;
    MettreAJourVisibilite();
    Disposer();
}
void TMVSkinPanelAdresseEdition::SetAvecProvince(bool A) {
    FAvec[lProvince] = A;
    MettreAJourVisibilite();
    Disposer();
}
void TMVSkinPanelAdresseEdition::SetAvecDepartement(bool A) {
    FAvec[lDepartement] = A;
    MettreAJourVisibilite();
    Disposer();
}

QString TMVSkinPanelAdresseEdition::GetIemeAdresse(int I) const {
    return I >= 1 && I <= FLignes.size() ? FLignes[I - 1] : QString();
}

void TMVSkinPanelAdresseEdition::SetIemeAdresse(int I, const QString& ALigne) {
    if (I < 1)
        return;
    FVerrou = true;
    while (FLignes.size() < I)
        FLignes << QString();
    FLignes[I - 1] = ALigne;
    FVerrou = false;
    for (int i = 0; i < std::min<int>(int(FLignes.size()), 10); ++i)
        FEditsLignes[i]->setText(FLignes[i]);
}

void TMVSkinPanelAdresseEdition::SetCodePostal(const QString& A) {
    if (A == FCodePostal)
        return;
    FCodePostal = A;
    if (FEditCodePostal->isVisibleTo(this))
        FEditCodePostal->setText(A);
}

void TMVSkinPanelAdresseEdition::SetListe(TypeLieu ALieu, const TListeLieux& AListe) {
    FListes[ALieu] = AListe;
    if (!FVerrou)
        RemplirCombo(ALieu);
}

void TMVSkinPanelAdresseEdition::RemplirCombo(TypeLieu ALieu) {
    TMVbsSkinComboBox* c = FCombos[ALieu];
    const QSignalBlocker bloqueur(c);
    c->clear();
    int selection = -1;
    for (const TLieu& l : FListes[ALieu]) {
        if (l.Nom == FNoms[ALieu] && selection < 0)
            selection = c->count();
        c->addItem(l.Nom);
    }
    c->setCurrentIndex(selection);
}

uint32_t TMVSkinPanelAdresseEdition::Numero(TypeLieu ALieu) const {
    if (ALieu != lPays) {
        const int i = FCombos[ALieu]->currentIndex();
        if (i >= 0 && i < FListes[ALieu].size() && FListes[ALieu][i].Numero != 0)
            return FListes[ALieu][i].Numero;
    }
    return NomEnNumero[ALieu] ? NomEnNumero[ALieu](FNoms[ALieu]) : 0;
}

void TMVSkinPanelAdresseEdition::SetNumero(TypeLieu ALieu, uint32_t ANumero) {
    if (ALieu != lPays) {
        for (int i = 0; i < FListes[ALieu].size(); ++i) {
            if (FListes[ALieu][i].Numero == ANumero) {
                FCombos[ALieu]->setCurrentIndex(i);
                FNoms[ALieu] = FListes[ALieu][i].Nom;
                return;
            }
        }
    }
    if (!NumeroEnNom[ALieu])
        return;
    FNoms[ALieu] = NumeroEnNom[ALieu](ANumero);
    FCombos[ALieu]->setCurrentIndex(FCombos[ALieu]->findText(FNoms[ALieu]));
}

void TMVSkinPanelAdresseEdition::SelectionChangee(TypeLieu ALieu) {
    const int i = FCombos[ALieu]->currentIndex();
    FNoms[ALieu] = i >= 0 ? FCombos[ALieu]->itemText(i) : A(RS_AucunLieu[ALieu]);
    Declencher(ALieu);
}

void TMVSkinPanelAdresseEdition::Declencher(TypeLieu ALieu) {
    if (ALieu == lVille || ALieu == lDepartement) {
        if (SurNumeroChanged[ALieu])
            SurNumeroChanged[ALieu](Numero(ALieu));
        else if (SurNomChanged[ALieu])
            SurNomChanged[ALieu](FNoms[ALieu]);
    } else {
        if (SurNumeroChanged[ALieu] && NomEnNumero[ALieu])
            SurNumeroChanged[ALieu](NomEnNumero[ALieu](FNoms[ALieu]));
        else if (SurNomChanged[ALieu])
            SurNomChanged[ALieu](FNoms[ALieu]);
    }
}

void TMVSkinPanelAdresseEdition::Choisir(TypeLieu ALieu) {
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return;
    FVerrou = true;
    bool appele = false;
    if (ALieu == lVille && SurChoixVilleEmetteur) {
        SurChoixVilleEmetteur(this, FListes[ALieu], FNoms[ALieu]);
        appele = true;
    } else if (SurChoix[ALieu]) {
        SurChoix[ALieu](FListes[ALieu], FNoms[ALieu]);
        appele = true;
    }
    FVerrou = false;
    if (appele) {
        RemplirCombo(ALieu);
        SelectionChangee(ALieu);
    }
}

void TMVSkinPanelAdresseEdition::EditQuitte(QWidget* AEdit) {
    const int tag = AEdit->property("Tag").isValid() ? AEdit->property("Tag").toInt() : -1;
    const QString texte = static_cast<QLineEdit*>(AEdit)->text();
    if (tag < 0)
        return;
    if (tag == 0) {
        if (texte != FCodePostal) {
            FCodePostal = texte;
            if (SurCodePostalChanged)
                SurCodePostalChanged(texte);
        }
        return;
    }
    if (texte != GetIemeAdresse(tag)) {
        FVerrou = true;
        while (FLignes.size() < tag)
            FLignes << QString();
        FLignes[tag - 1] = texte;
        FVerrou = false;
        if (SurIemeAdresseChanged)
            SurIemeAdresseChanged(uint32_t(tag), texte);
    }
}

bool TMVSkinPanelAdresseEdition::eventFilter(QObject* AObjet, QEvent* AEvent) {
    auto* w = qobject_cast<QWidget*>(AObjet);
    if (w && AEvent->type() == QEvent::FocusOut && w->property("Tag").isValid()) {
        EditQuitte(w);
    } else if (w && AEvent->type() == QEvent::KeyRelease && w->property("Tag").isValid()) {
        const int k = static_cast<QKeyEvent*>(AEvent)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            const int tag = w->property("Tag").toInt();
            if (tag == FNbLignes && tag > 0) {
                if (FEditCodePostal->isVisible() && FEditCodePostal->isEnabled())
                    FEditCodePostal->setFocus();
            } else if (tag > 0) {
                FEditsLignes[tag]->setFocus();
            } else if (tag == 0 && FCombos[lVille]->isVisible()) {
                FCombos[lVille]->setFocus();
            }
        }
    }
    return TMVCustomSkinPanel::eventFilter(AObjet, AEvent);
}

void TMVSkinPanelAdresseEdition::MettreAJourVisibilite() {
    FBlocLignes->setVisible(FNbLignes > 0);
    for (int k = 0; k < 10; ++k) {
        const bool visible = k < FNbLignes;
        FEditsLignes[k]->setVisible(visible);
        FEditsLignes[k]->setProperty("Tag", visible ? k + 1 : -1);
        FEditsLignes[k]->setFocusPolicy(visible ? Qt::StrongFocus : Qt::NoFocus);
    }
    FBlocCodeVille->setVisible(FAvec[lVille]);
    FBlocCode->setVisible(FAvec[lVille]);
    FBlocs[lVille]->setVisible(FAvec[lVille]);
    FBlocs[lProvince]->setVisible(FAvec[lProvince]);
    FBlocs[lDepartement]->setVisible(FAvec[lDepartement]);
    FBlocs[lPays]->setVisible(FAvec[lPays]);
    for (TMVFlatBoutonImage* b : FBoutons)
        b->setVisible(isEnabled());
}

void TMVSkinPanelAdresseEdition::Disposer() {
    const QFont f = font();
    int y = 0;
    if (FBlocLignes->isVisibleTo(this)) {
        const int W = LargeurW(f, NbCaracteresAdresse);
        FLabelAdresse->setFixedWidth(W);
        FLabelAdresse->adjustSize();
        FLabelAdresse->move(6, 2);
        QWidget* dernier = FLabelAdresse;
        for (int k = 0; k < FNbLignes; ++k) {
            FEditsLignes[k]->setGeometry(6, Bas(dernier) + 2, W, FEditsLignes[k]->height());
            dernier = FEditsLignes[k];
        }
        FBlocLignes->setGeometry(0, 0, Droite(dernier) + 6, Bas(dernier) + 2);
        y = Bas(FBlocLignes);
    }
    const auto placerCombo = [&](TypeLieu ALieu, int n, int x, int yb) {
        QWidget* bloc = FBlocs[ALieu];
        const int W = LargeurW(f, n) + 25;
        FLabels[ALieu]->setFixedWidth(W + 18);
        FLabels[ALieu]->adjustSize();
        FLabels[ALieu]->move(6, 2);
        FCombos[ALieu]->setGeometry(6, Bas(FLabels[ALieu]), W, 20);
        FBoutons[ALieu]->setGeometry(Droite(FCombos[ALieu]), FCombos[ALieu]->y(), 18, 20);
        bloc->setGeometry(x, yb, Droite(FBoutons[ALieu]) + 6, Bas(FCombos[ALieu]) + 2);
    };
    if (FBlocCodeVille->isVisibleTo(this)) {
        int W = LargeurW(f, NbCaracteresCodePostal);
        W = std::max(W, QFontMetrics(FLabelCode->font()).horizontalAdvance(FLabelCode->text()));
        FLabelCode->setFixedWidth(W);
        FLabelCode->adjustSize();
        FLabelCode->move(6, 2);
        FEditCodePostal->setGeometry(6, Bas(FLabelCode), W, FEditCodePostal->height());
        FBlocCode->setGeometry(0, 0, std::max(6, Droite(FEditCodePostal) + 2), Bas(FEditCodePostal) + 2);
        placerCombo(lVille, NbCaracteresVille, FBlocCode->width(), 0);
        int largeur = Droite(FBlocs[lVille]);
        int hauteur = std::max(Bas(FBlocCode), Bas(FBlocs[lVille]));
        if (FBlocs[lProvince]->isVisibleTo(FBlocCodeVille)) {
            placerCombo(lProvince, NbCaracteresProvince, 0, FBlocs[lVille]->height());
            largeur = std::max(largeur, Droite(FBlocs[lProvince]));
            hauteur = std::max(hauteur, Bas(FBlocs[lProvince]));
        }
        FBlocCodeVille->setGeometry(0, y, largeur, hauteur);
        y = Bas(FBlocCodeVille);
    }
    int h = 0;
    if (FBlocs[lDepartement]->isVisibleTo(this)) {
        placerCombo(lDepartement, NbCaracteresDepartement, 0, y);
        h = FBlocs[lDepartement]->height();
        y = Bas(FBlocs[lDepartement]);
        h = 0;
    }
    if (FBlocs[lPays]->isVisibleTo(this)) {
        placerCombo(lPays, NbCaracteresPays, 0, y);
        h = FBlocs[lPays]->height();
    }
    resize(width(), y + h + 1);
}

// ---------------------------------------------------------------------------------------------

TMVSkinPanelAdresseVisualisation::TMVSkinPanelAdresseVisualisation(QWidget* AParent) : TMVCustomSkinPanel(AParent) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    FAdresse = {QStringLiteral("12 rue des Écoles"), QStringLiteral("Bâtiment B"), QStringLiteral("Appartement 3")};
    CodePostal = QStringLiteral("75005");
    Ville = QStringLiteral("Paris");
    Departement = QStringLiteral("Paris");
    Pays = QStringLiteral("France");
    Province = QStringLiteral("Île-de-France");
    FBlocLignes = new QWidget(this);
    for (int i = 0; i < 10; ++i) {
        FLabelsLignes[i] = Libelle(FBlocLignes, QString());
        FLabelsLignes[i]->installEventFilter(this);
    }
    FBlocCodeVille = new QWidget(this);
    FBlocCode = new QWidget(FBlocCodeVille);
    FBlocVille = new QWidget(FBlocCodeVille);
    FBlocProvince = new QWidget(FBlocCodeVille);
    FBlocDepartement = new QWidget(this);
    FBlocPays = new QWidget(this);
    FLabelCode = Libelle(FBlocCode, QString());
    FLabelVille = Libelle(FBlocVille, QString());
    FLabelProvince = Libelle(FBlocProvince, QString());
    FLabelDepartement = Libelle(FBlocDepartement, QString());
    FLabelPays = Libelle(FBlocPays, QString());
    FAucune = Libelle(this, A(RS_AucuneAdresse));
    for (QLabel* l : {FLabelCode, FLabelVille, FLabelProvince, FLabelDepartement, FLabelPays, FAucune})
        l->installEventFilter(this);
    FEnveloppe = new TMVFlatBoutonImage(this);
    FEnveloppe->resize(18, 18);
    FMenu = std::make_unique<TMVPopupMenu>();
    auto item = std::make_unique<TMVMenuItem>(FHintEnveloppe);
    item->OnClick = TNotifyEvent{this, [](void* o, QObject*) {
                                     auto* p = static_cast<TMVSkinPanelAdresseVisualisation*>(o);
                                     Notifier(p->SurEnveloppeClic, p);
                                 }};
    FItem = FMenu->Items().Add(std::move(item));
    SetGestionActivation(true);
    Rafraichir();
}

TMVSkinPanelAdresseVisualisation::~TMVSkinPanelAdresseVisualisation() = default;

void TMVSkinPanelAdresseVisualisation::SetAdresse(const QStringList& A) {
    FAdresse = A;
    Rafraichir();
}

void TMVSkinPanelAdresseVisualisation::SetIemeAdresse(int I, const QString& ALigne) {
    if (I < 1)
        return;
    while (FAdresse.size() < I)
        FAdresse << QString();
    FAdresse[I - 1] = ALigne;
    Rafraichir();
}

void TMVSkinPanelAdresseVisualisation::SetTextes(const QString& ACodePostal, const QString& AVille,
                                                 const QString& ADepartement, const QString& APays,
                                                 const QString& AProvince) {
    CodePostal = ACodePostal;
    Ville = AVille;
    Departement = ADepartement;
    Pays = APays;
    Province = AProvince;
    Rafraichir();
}

void TMVSkinPanelAdresseVisualisation::SetAvecDepartement(bool A) {
    FAvecDepartement = A;
    Rafraichir();
}

void TMVSkinPanelAdresseVisualisation::SetAvecEnveloppe(bool A) {
    FAvecEnveloppe = A;
    if (A)
        FAvecMenuContextuel = false;
    MettreAJourEnveloppe();
    Disposer();
}

void TMVSkinPanelAdresseVisualisation::SetAvecMenuContextuel(bool A) {
    FAvecMenuContextuel = A;
    if (A)
        FAvecEnveloppe = false;
    MettreAJourEnveloppe();
    Disposer();
}

void TMVSkinPanelAdresseVisualisation::SetAccepteCourrier(bool A) {
    FAccepteCourrier = A;
    MettreAJourEnveloppe();
    Disposer();
}

void TMVSkinPanelAdresseVisualisation::SetHintEnveloppe(const QString& A) {
    FHintEnveloppe = A;
    MettreAJourEnveloppe();
}
void TMVSkinPanelAdresseVisualisation::SetHintEdition(const QString& A) {
    FHintEdition = A;
    MettreAJourEnveloppe();
}
void TMVSkinPanelAdresseVisualisation::SetHintMenuContextuel(const QString& A) {
    FHintMenuContextuel = A;
    MettreAJourEnveloppe();
}

void TMVSkinPanelAdresseVisualisation::SetRafraichissementExplicite(bool A) {
    FRafraichissementExplicite = A;
    if (!A)
        Rafraichir();
}

void TMVSkinPanelAdresseVisualisation::Vider() {
    FAdresse.clear();
    CodePostal.clear();
    Ville.clear();
    Departement.clear();
    Pays.clear();
    Province.clear();
    Rafraichir();
}

void TMVSkinPanelAdresseVisualisation::Rafraichir() {
    if (FRafraichissementExplicite)
        return;
    for (int i = 0; i < 10; ++i)
        FLabelsLignes[i]->setText(i < FAdresse.size() ? FAdresse[i] : QString::number(i));
    FLabelCode->setText(CodePostal);
    FLabelVille->setText(Ville);
    FLabelProvince->setText(Province);
    FLabelDepartement->setText(Departement);
    FLabelPays->setText(Pays);
    MettreAJourVisibilite();
    Disposer();
}

void TMVSkinPanelAdresseVisualisation::MettreAJourVisibilite() {
    if (FRafraichissementExplicite)
        return;
    bool lignes = false;
    for (int i = 0; i < 10; ++i) {
        const bool v = i < FAdresse.size() && !FAdresse[i].isEmpty();
        FLabelsLignes[i]->setVisible(v);
        lignes = lignes || v;
    }
    FBlocLignes->setVisible(lignes);
    const bool codeVille = !CodePostal.isEmpty() || !Ville.isEmpty() || !Province.isEmpty();
    FBlocCodeVille->setVisible(codeVille);
    FBlocCode->setVisible(!CodePostal.isEmpty());
    FBlocVille->setVisible(!Ville.isEmpty());
    FBlocProvince->setVisible(!Province.isEmpty());
    FBlocDepartement->setVisible(!Departement.isEmpty() && FAvecDepartement);
    FBlocPays->setVisible(!Pays.isEmpty());
    FAucune->setVisible(!lignes && !codeVille && !FBlocDepartement->isVisibleTo(this) && !FBlocPays->isVisibleTo(this));
    MettreAJourEnveloppe();
}

void TMVSkinPanelAdresseVisualisation::MettreAJourEnveloppe() {
    const bool visible = FAvecEnveloppe && FAccepteCourrier && !FAucune->isVisibleTo(this);
    FEnveloppe->setVisible(visible);
    FEnveloppe->setEnabled(visible && isEnabled());
    if (FEnveloppe->isEnabled()) {
        FEnveloppe->SetOnClick(TNotifyEvent{this, [](void* o, QObject*) {
                                                auto* p = static_cast<TMVSkinPanelAdresseVisualisation*>(o);
                                                Notifier(p->SurEnveloppeClic, p);
                                            }});
        FEnveloppe->setToolTip(FHintEnveloppe);
    } else {
        FEnveloppe->SetOnClick({});
        FEnveloppe->setToolTip(QString());
    }
    FItem->Visible = FAvecMenuContextuel && FAccepteCourrier;
    FItem->Enabled = FItem->Visible && isEnabled();
    FItem->SetCaption(FHintEnveloppe);
    QString t = FItem->Enabled ? FHintMenuContextuel : QString();
    if (!t.isEmpty() && !FHintEdition.isEmpty())
        t += QStringLiteral("\r\n") + FHintEdition;
    for (QLabel* l : FLabelsLignes)
        l->setToolTip(t);
    for (QLabel* l : {FLabelCode, FLabelVille, FLabelProvince, FLabelPays, FAucune})
        l->setToolTip(t);
}

void TMVSkinPanelAdresseVisualisation::Disposer() {
    if (FRafraichissementExplicite)
        return;
    const QFont f = font();
    const auto contraindre = [&](QLabel* l, int n) {
        const int W = LargeurW(f, n);
        l->setMaximumWidth(W);
        l->setMinimumWidth(std::min(QFontMetrics(f).horizontalAdvance(l->text()), W));
        l->adjustSize();
    };
    int x0 = 0;
    if (FEnveloppe->isVisibleTo(this)) {
        FEnveloppe->move(0, 0);
        x0 = 24;
    }
    int y = 0;
    if (FBlocLignes->isVisibleTo(this)) {
        int yl = 0, droite = 0;
        for (QLabel* l : FLabelsLignes) {
            if (!l->isVisibleTo(FBlocLignes))
                continue;
            contraindre(l, NbCaracteresAdresse);
            l->move(0, yl);
            yl = Bas(l) + 2;
            droite = std::max(droite, Droite(l));
        }
        FBlocLignes->setGeometry(x0, 0, droite + 6, yl);
        y = Bas(FBlocLignes);
    }
    if (FBlocCodeVille->isVisibleTo(this)) {
        contraindre(FLabelCode, NbCaracteresCodePostal);
        contraindre(FLabelVille, NbCaracteresVille);
        contraindre(FLabelProvince, NbCaracteresProvince);
        FBlocCode->setGeometry(0, 0, FBlocCode->isVisibleTo(FBlocCodeVille) ? Droite(FLabelCode) + 2 : 0,
                               Bas(FLabelCode) + 2);
        FBlocVille->setGeometry(FBlocCode->width(), 0, Droite(FLabelVille) + 6, Bas(FLabelVille) + 2);
        const int hautLigne = std::max(FBlocCode->isVisibleTo(FBlocCodeVille) ? FBlocCode->height() : 0,
                                       FBlocVille->isVisibleTo(FBlocCodeVille) ? FBlocVille->height() : 0);
        FBlocProvince->setGeometry(0, hautLigne, Droite(FLabelProvince) + 6, Bas(FLabelProvince) + 2);
        int largeur = Droite(FBlocVille), hauteur = hautLigne;
        if (FBlocProvince->isVisibleTo(FBlocCodeVille)) {
            largeur = std::max(largeur, Droite(FBlocProvince));
            hauteur = Bas(FBlocProvince);
        }
        FBlocCodeVille->setGeometry(x0, y, largeur, hauteur);
        y = Bas(FBlocCodeVille);
    }
    for (auto [bloc, label, n] : {std::tuple{FBlocDepartement, FLabelDepartement, NbCaracteresDepartement},
                                  std::tuple{FBlocPays, FLabelPays, NbCaracteresPays}}) {
        contraindre(label, n);
        bloc->setGeometry(x0, y, Droite(label) + 2, Bas(label) + 2);
        if (bloc->isVisibleTo(this))
            y = Bas(bloc);
    }
    if (FAucune->isVisibleTo(this)) {
        const int w = QFontMetrics(FAucune->font()).horizontalAdvance(FAucune->text());
        FAucune->setFixedWidth(w);
        FAucune->adjustSize();
        FAucune->move(x0, y + 2);
    }
}

int TMVSkinPanelAdresseVisualisation::HauteurContenu() const {
    if (FAucune->isVisibleTo(this))
        return Bas(FAucune);
    int h = Bas(FBlocLignes) + FBlocCodeVille->height() + FBlocPays->height();
    if (FAvecDepartement)
        h += FBlocDepartement->height();
    return h;
}

bool TMVSkinPanelAdresseVisualisation::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::MouseButtonDblClick && qobject_cast<QLabel*>(AObjet) && isEnabled())
        Notifier(SurEditition, this);
    return TMVCustomSkinPanel::eventFilter(AObjet, AEvent);
}

void TMVSkinPanelAdresseVisualisation::mouseDoubleClickEvent(QMouseEvent*) {
    if (isEnabled())
        Notifier(SurEditition, this);
}

void TMVSkinPanelAdresseVisualisation::contextMenuEvent(QContextMenuEvent* AEvent) {
    if (FItem->Visible)
        FMenu->Popup(AEvent->globalPos());
}

} // namespace zv
