#include "application/settings/gestiondernieresbasesouvertes.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/systeme/path.h"
#include "records/formatters/xmlformateur.h"

#include <QtCore/QFileInfo>

namespace zv {

namespace gestiondernieresbasesouvertes {

const QString KSection = QStringLiteral("DernieresBasesLues");
// The most any list holds, also when reading a damaged count.
constexpr int32_t KMaximum = 99;

QString NomBase(int32_t AIndex) {
    return QStringLiteral("BasesMemorisees%1").arg(AIndex);
}

void AjouterValeur(TNoeudXml ASection, const QString& ANom, const QString& AValeur) {
    TNoeudXml element = TXMLFormateur::AjouterElement(ASection, ANom);
    if (!AValeur.isEmpty())
        element.AjouterTexte(AValeur);
}

// The folder part, separator included ("" when none).
QString DossierDe(const QString& AChemin) {
    return AChemin.left(AChemin.lastIndexOf(u'/') + 1);
}

// The extension with its dot, "" when none.
QString ExtensionDe(const QString& AChemin) {
    const QString nom = AChemin.mid(AChemin.lastIndexOf(u'/') + 1);
    const qsizetype point = nom.lastIndexOf(u'.');
    return point < 0 ? QString() : nom.mid(point);
}

} // namespace gestiondernieresbasesouvertes

TGestionDernieresBasesOuvertes::TGestionDernieresBasesOuvertes(IPersistanceParametresApplicatif* APersistance,
                                                               int32_t ANombreMaxMemorise)
    : TImplemente(true),
      FPersistance(APersistance),
      FEvenement(TInvocateurMultiple::Creer<TEvenementBasesOuvertes>()),
      FNbMaxBasesMemorisees(qMin(ANombreMaxMemorise, gestiondernieresbasesouvertes::KMaximum)) {
    Charger();
}

void TGestionDernieresBasesOuvertes::Charger() {
    if (!FPersistance)
        return;
    try {
        TNoeudXml section;
        int32_t version = 0;
        bool depuisModele = false;
        if (!FPersistance->ChercherNoeud(gestiondernieresbasesouvertes::KSection, section, version, depuisModele) ||
            depuisModele)
            return;
        FNbMaxBasesVisibles = LireEntierNoeud(section, QStringLiteral("NbMaxBasesVisibles"), FNbMaxBasesVisibles);
        const int32_t nombre = qBound(0, LireEntierNoeud(section, QStringLiteral("NbBasesMemorisees"), 0),
                                      gestiondernieresbasesouvertes::KMaximum);
        FBases.clear();
        for (int32_t i = 0; i < nombre; ++i)
            FBases.append(LireValeurNoeud(section, gestiondernieresbasesouvertes::NomBase(i), QString()));
    } catch (...) {
    }
}

void TGestionDernieresBasesOuvertes::Sauver() {
    if (!FPersistance)
        return;
    try {
        TNoeudXml section;
        FPersistance->ObtenirNoeud(gestiondernieresbasesouvertes::KSection, 1, true, section);
        gestiondernieresbasesouvertes::AjouterValeur(section, QStringLiteral("NbMaxBasesVisibles"),
                                                     QString::number(FNbMaxBasesVisibles));
        gestiondernieresbasesouvertes::AjouterValeur(section, QStringLiteral("NbBasesMemorisees"),
                                                     QString::number(FBases.size()));
        for (int32_t i = 0; i < FBases.size(); ++i)
            gestiondernieresbasesouvertes::AjouterValeur(section, gestiondernieresbasesouvertes::NomBase(i), FBases[i]);
        FPersistance->Sauvegarder();
    } catch (...) {
    }
}

void TGestionDernieresBasesOuvertes::Notifier(TypeEvenementBasesOuvertes AEvenement) {
    TEvenementBasesOuvertes appel;
    FEvenement->GetInvocateur(appel);
    appel(AEvenement);
}

void TGestionDernieresBasesOuvertes::SetNbMaxBasesVisibles(int32_t ANombre) {
    FNbMaxBasesVisibles = qMin(ANombre, FNbMaxBasesMemorisees);
    Sauver();
    Notifier(TypeEvenementBasesOuvertes::evt_ChangementNbBases);
}

QString TGestionDernieresBasesOuvertes::GetBase(int32_t AIndex) {
    return AIndex >= 0 && AIndex < FBases.size() ? FBases[AIndex] : QString();
}

void TGestionDernieresBasesOuvertes::GetEvenement(Ref<IInvocateurMultiple<TEvenementBasesOuvertes>>& AEvenement) {
    AEvenement = FEvenement;
}

void TGestionDernieresBasesOuvertes::Memoriser(const QString& AChemin, bool AAjouter) {
    const qsizetype position = FBases.indexOf(AChemin);
    if (AAjouter) {
        if (position >= 0)
            FBases.move(position, 0);
        else if (FNbMaxBasesMemorisees > 0) {
            if (FBases.size() >= FNbMaxBasesMemorisees)
                FBases.resize(FNbMaxBasesMemorisees - 1);
            FBases.prepend(AChemin);
        }
    } else if (position >= 0) {
        FBases.removeAt(position);
    }
    Sauver();
    Notifier(TypeEvenementBasesOuvertes::evt_ChangementOrdre);
}

void CheminParDefautBase(const QString& AExtension, const QString& ASousDossier, bool AViderSiDefaut, QString& AChemin) {
    using namespace gestiondernieresbasesouvertes;
    bool parDefaut = false;
    Ref<IGestionDernieresBasesOuvertes> bases;
    if (TSingletonDictionnaireExtensions::TryGet(bases) && bases->GetNbMaxBasesMemorisees() >= 1) {
        AChemin = bases->GetBase(0);
        if (ExtensionDe(AChemin).compare(AExtension, Qt::CaseInsensitive) != 0 && !QFileInfo::exists(AChemin)) {
            AChemin = DossierDe(AChemin) + u'*' + AExtension;
            parDefaut = true;
        }
    } else {
        AChemin = RepertoireModule(true) + ASousDossier + u'*' + AExtension;
        parDefaut = true;
    }
    const QString dossier = DossierDe(AChemin);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir()) {
        AChemin = u'*' + AExtension;
        parDefaut = true;
    }
    if (AViderSiDefaut && parDefaut)
        AChemin.clear();
}

} // namespace zv
