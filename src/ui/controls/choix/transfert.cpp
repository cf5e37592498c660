#include "ui/controls/choix/transfert.h"

#include "ui/controls/flatboutonimage.h"
#include "ui/controls/skinbouton.h"
#include "ui/skins/graphiques.h"

#include <QtGui/QPainter>

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace zv {

TMVSkinTransfert::TMVSkinTransfert(QWidget* AParent) : TMVSkinPanel(AParent) {
    FColonneOrigine = new QWidget(this);
    FColonneBoutons = new QWidget(this);
    FColonneDestination = new QWidget(this);
    FListeOrigine = new TMVSkinListe(FColonneOrigine);
    FListeDestination = new TMVSkinListe(FColonneDestination);
    FListeOrigine->SurAccederTexte = Lier<&TMVSkinTransfert::TexteOrigine>(this);
    FListeDestination->SurAccederTexte = Lier<&TMVSkinTransfert::TexteDestination>(this);
    FListeOrigine->SurSelection = TNotifyEvent{this, [](void* o, QObject*) {
                                                   auto* t = static_cast<TMVSkinTransfert*>(o);
                                                   t->FListeDestination->ViderSelection();
                                                   t->ActualiserBoutons();
                                                   Notifier(t->SurSelectionOrigine, t);
                                               }};
    FListeDestination->SurSelection = TNotifyEvent{this, [](void* o, QObject*) {
                                                       auto* t = static_cast<TMVSkinTransfert*>(o);
                                                       t->FListeOrigine->ViderSelection();
                                                       t->ActualiserBoutons();
                                                       Notifier(t->SurSelectionDestination, t);
                                                   }};
    FListeOrigine->SurDoubleClic = TNotifyEvent{this, [](void* o, QObject*) {
                                                    auto* t = static_cast<TMVSkinTransfert*>(o);
                                                    if (t->FValiderSurDblClick)
                                                        t->PasserSelectionVersDestination();
                                                }};
    FListeDestination->SurDoubleClic = TNotifyEvent{this, [](void* o, QObject*) {
                                                        auto* t = static_cast<TMVSkinTransfert*>(o);
                                                        if (t->FValiderSurDblClick)
                                                            t->PasserSelectionVersOrigine();
                                                    }};
    FAjouter = new TMVbsSkinButton(FColonneBoutons, QStringLiteral(">>"));
    FEnlever = new TMVbsSkinButton(FColonneBoutons, QStringLiteral("<<"));
    FTous = new TMVbsSkinButton(FColonneBoutons, QStringLiteral("Tous >"));
    FAucun = new TMVbsSkinButton(FColonneBoutons, QStringLiteral("< Aucun"));
    FAjouter->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinTransfert*>(o)->PasserSelectionVersDestination(); }};
    FEnlever->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinTransfert*>(o)->PasserSelectionVersOrigine(); }};
    FTous->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinTransfert*>(o)->ToutVersDestination(); }};
    FAucun->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinTransfert*>(o)->ToutVersOrigine(); }};
    FHaut = new TMVFlatBoutonImage(FColonneDestination);
    FBas = new TMVFlatBoutonImage(FColonneDestination);
    // One picture for the six states of the flat button's strip.
    const auto bande = [](const QString& ANom) {
        const QImage image(QStringLiteral(":/zv/images/%1.png").arg(ANom));
        QImage strip(image.width() * 6, image.height(), QImage::Format_ARGB32);
        strip.fill(Qt::transparent);
        QPainter p(&strip);
        for (int i = 0; i < 6; ++i)
            p.drawImage(i * image.width(), 0, image);
        p.end();
        auto b = std::make_unique<TBitmap>();
        b->SetImage(strip);
        return b;
    };
    FHaut->AffecterImage(bande(QStringLiteral("FlecheVersLeHautPourListe")).get());
    FBas->AffecterImage(bande(QStringLiteral("FlecheVersLeBasPourListe")).get());
    FHaut->SetOnClick(TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinTransfert*>(o)->Monter(); }});
    FBas->SetOnClick(TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinTransfert*>(o)->Descendre(); }});
    resize(314, 174);
    ActualiserBoutons();
}

TMVSkinTransfert::~TMVSkinTransfert() = default;

QString TMVSkinTransfert::TexteOrigine(QObject*, int ACol, int ARow) {
    if (SurAccederInfoFantomeOrigine)
        return SurAccederInfoFantomeOrigine(this, ACol, ARow);
    return ARow >= 1 && ARow <= ElementsOrigine.Count() ? QString::number(ElementsOrigine.GetValAvecControle(ARow - 1))
                                                        : QString();
}

QString TMVSkinTransfert::TexteDestination(QObject*, int ACol, int ARow) {
    if (SurAccederInfoFantomeDestination)
        return SurAccederInfoFantomeDestination(this, ACol, ARow);
    return ARow >= 1 && ARow <= ElementsDestination.Count()
               ? QString::number(ElementsDestination.GetValAvecControle(ARow - 1))
               : QString();
}

bool TMVSkinTransfert::AjouterElement(uint32_t AElement, bool AVersDestination, bool AActualiser) {
    bool ajoute;
    if (AVersDestination) {
        ajoute = !ElementsDestination.Contains(AElement);
        if (ajoute)
            ElementsDestination.Append(AElement);
    } else {
        ajoute = ElementsOrigine.Add(AElement);
    }
    if (ajoute && AActualiser)
        ActualiserBoutons();
    return ajoute;
}

void TMVSkinTransfert::Vider() {
    FListeOrigine->ViderSelection();
    FListeDestination->ViderSelection();
    ElementsOrigine.Clear();
    ElementsDestination.SetCount(0);
    Redimensionner();
}

void TMVSkinTransfert::Redimensionner() {
    FListeOrigine->ChangerNombreLignes(ElementsOrigine.Count());
    FListeDestination->ChangerNombreLignes(ElementsDestination.Count());
}

void TMVSkinTransfert::ListeChangee() {
    if (!OnListeChange)
        return;
    Redimensionner();
    OnListeChange(this);
}

void TMVSkinTransfert::Transferer(const QList<int>& ALignes, bool AVersDestination, bool ASelectionFinale) {
    std::vector<uint32_t> acceptes, refuses;
    for (int r : ALignes) {
        const uint32_t e = AVersDestination ? ElementsOrigine.GetValAvecControle(r - 1)
                                            : ElementsDestination.GetValAvecControle(r - 1);
        if (Passe(e) && (AVersDestination || BtnEnleverAutorise))
            acceptes.push_back(e);
        else
            refuses.push_back(e);
    }
    std::sort(acceptes.begin(), acceptes.end());
    const bool accord = (AVersDestination || BtnEnleverAutorise) &&
                        (!SurRequeteTransfert || SurRequeteTransfert(this, uint32_t(ALignes.size()), uint32_t(acceptes.size())));
    if (accord) {
        if (AVersDestination) {
            FListeDestination->ViderSelection();
            for (uint32_t e : acceptes) {
                ElementsOrigine.Remove(e);
                ElementsDestination.Append(e);
            }
            if (SurPassageVersDestination)
                SurPassageVersDestination(this, acceptes);
        } else {
            FListeOrigine->ViderSelection();
            for (uint32_t e : acceptes) {
                ElementsDestination.RemoveOnce(e, false);
                ElementsOrigine.Add(e);
            }
            Redimensionner();
            for (uint32_t e : acceptes) {
                int32_t pos = 0;
                if (ElementsOrigine.FindPos(e, pos))
                    FListeOrigine->SelectionnerLigne(pos + 1);
            }
            if (SurPassageVersOrigine)
                SurPassageVersOrigine(this, acceptes);
        }
        Redimensionner();
        TMVSkinListe* source = AVersDestination ? FListeOrigine : FListeDestination;
        source->ViderSelection();
        for (uint32_t e : refuses) {
            int32_t pos = -1;
            if (AVersDestination) {
                if (!ElementsOrigine.FindPos(e, pos))
                    pos = -1;
            } else {
                pos = ElementsDestination.IndexOf(e, 0);
            }
            if (pos >= 0)
                source->SelectionnerLigne(pos + 1);
        }
    }
    if (AVersDestination) {
        ListeChangee();
        if (accord && ASelectionFinale)
            for (uint32_t e : acceptes)
                FListeDestination->SelectionnerLigne(ElementsDestination.IndexOf(e, 0) + 1);
        ActualiserBoutons();
    } else {
        ActualiserBoutons();
        ListeChangee();
    }
}

void TMVSkinTransfert::PasserSelectionVersDestination() {
    Transferer(FListeOrigine->LignesSelectionnees(), true, true);
}

void TMVSkinTransfert::PasserSelectionVersOrigine() {
    Transferer(FListeDestination->LignesSelectionnees(), false, true);
}

void TMVSkinTransfert::ToutVersDestination() {
    if (ElementsOrigine.Count() == 0)
        return;
    if (ToutSelectionnerSurToutTransferer)
        FListeOrigine->ToutSelectionner();
    QList<int> lignes;
    for (int r = 1; r <= ElementsOrigine.Count(); ++r)
        lignes << r;
    Transferer(lignes, true, true);
}

void TMVSkinTransfert::ToutVersOrigine() {
    if (ToutSelectionnerSurToutTransferer)
        FListeDestination->ToutSelectionner();
    QList<int> lignes;
    for (int r = 1; r <= ElementsDestination.Count(); ++r)
        lignes << r;
    Transferer(lignes, false, true);
}

void TMVSkinTransfert::Monter() {
    const QList<int> lignes = FListeDestination->LignesSelectionnees();
    if (lignes.isEmpty() || lignes.contains(1))
        return;
    FListeDestination->ViderSelection();
    for (int r : lignes) {
        const uint32_t a = ElementsDestination.GetValAvecControle(r - 2);
        const uint32_t b = ElementsDestination.GetValAvecControle(r - 1);
        ElementsDestination.SetValAvecControle(r - 2, b);
        ElementsDestination.SetValAvecControle(r - 1, a);
        Redimensionner();
        FListeDestination->SelectionnerLigne(r - 1);
        if (OnClicUp)
            OnClicUp(this, b, a);
    }
    ActualiserBoutons();
    ListeChangee();
}

void TMVSkinTransfert::Descendre() {
    QList<int> lignes = FListeDestination->LignesSelectionnees();
    if (lignes.isEmpty() || lignes.contains(ElementsDestination.Count()))
        return;
    FListeDestination->ViderSelection();
    std::reverse(lignes.begin(), lignes.end());
    for (int r : lignes) {
        const uint32_t a = ElementsDestination.GetValAvecControle(r - 1);
        const uint32_t b = ElementsDestination.GetValAvecControle(r);
        ElementsDestination.SetValAvecControle(r - 1, b);
        ElementsDestination.SetValAvecControle(r, a);
        Redimensionner();
        FListeDestination->SelectionnerLigne(r + 1);
        if (OnClicDown)
            OnClicDown(this, b, a);
    }
    ActualiserBoutons();
    ListeChangee();
}

void TMVSkinTransfert::ActualiserBoutons() {
    Redimensionner();
    const auto unSelectionPasse = [this](TMVSkinListe* AListe, bool AOrigine) {
        const QList<int> lignes = AListe->LignesSelectionnees();
        if (!SurRequetePassage)
            return !lignes.isEmpty();
        for (int r : lignes) {
            const int n = AOrigine ? ElementsOrigine.Count() : ElementsDestination.Count();
            if (r > n)
                break;
            if (Passe(AOrigine ? ElementsOrigine.GetValAvecControle(r - 1) : ElementsDestination.GetValAvecControle(r - 1)))
                return true;
        }
        return false;
    };
    const auto unPasse = [this](bool AOrigine) {
        const int n = AOrigine ? ElementsOrigine.Count() : ElementsDestination.Count();
        if (!SurRequetePassage)
            return n > 0;
        for (int i = 0; i < n; ++i)
            if (Passe(AOrigine ? ElementsOrigine.GetValAvecControle(i) : ElementsDestination.GetValAvecControle(i)))
                return true;
        return false;
    };
    FAjouter->setEnabled(unSelectionPasse(FListeOrigine, true));
    FEnlever->setEnabled(BtnEnleverAutorise && unSelectionPasse(FListeDestination, false));
    FTous->setEnabled(unPasse(true));
    FAucun->setEnabled(BtnEnleverAutorise && unPasse(false));
    const QList<int> dest = FListeDestination->LignesSelectionnees();
    bool haut = !dest.isEmpty() && dest.first() >= 2;
    if (haut && SurAutoriserBoutonHaut)
        haut = SurAutoriserBoutonHaut(this);
    bool bas = !dest.isEmpty() && dest.last() < ElementsDestination.Count();
    if (bas && SurAutoriserBoutonBas)
        bas = SurAutoriserBoutonBas(this);
    FHaut->setEnabled(haut);
    FBas->setEnabled(bas);
}

void TMVSkinTransfert::SetFenetreOrigineWidth(int AValeur) {
    if (AValeur == FLargeurOrigine || AValeur >= width() - 60 - 15)
        return;
    FLargeurOrigine = AValeur;
    resizeEvent(nullptr);
}

void TMVSkinTransfert::resizeEvent(QResizeEvent* AEvent) {
    if (AEvent)
        TMVSkinPanel::resizeEvent(AEvent);
    const int W = width();
    const int H = height();
    if (!FPremierRetaillage && AEvent) {
        FPremierRetaillage = true;
        if (FLargeurOrigine == 113)
            FLargeurOrigine = (W - 60) / 2;
    }
    FColonneOrigine->setGeometry(0, 0, FLargeurOrigine, H);
    FColonneBoutons->setGeometry(FLargeurOrigine, 0, 60, H);
    FColonneDestination->setGeometry(FLargeurOrigine + 60, 0, std::max(0, W - FLargeurOrigine - 60), H);
    FListeOrigine->setGeometry(0, 10, FColonneOrigine->width(), std::max(0, H - 20));
    const int fleches = 18;
    FListeDestination->setGeometry(0, 10, std::max(0, FColonneDestination->width() - fleches), std::max(0, H - 20));
    FHaut->move(FListeDestination->width(), 10);
    FBas->move(FListeDestination->width(), 10 + FHaut->height() + 2);
    const int t = H / 2 > 53 ? H / 2 - 53 : 0;
    FAjouter->setGeometry(2, t, 58, 25);
    FEnlever->setGeometry(2, t + 27, 58, 25);
    FTous->setGeometry(2, t + 54, 58, 25);
    FAucun->setGeometry(2, t + 81, 58, 25);
}

} // namespace zv
