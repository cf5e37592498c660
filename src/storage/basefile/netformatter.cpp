#include "storage/basefile/netformatter.h"

#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "storage/basefile/fichiernetbase.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/units/fichierreseau.h"
#include "storage/units/netdonnee.h"

#include <QtCore/QFile>

#include <cstring>

namespace zv {

namespace netformatter {

[[noreturn]] void ErreurStructure(const QString& AMessage) {
    throw EExceptionLectureStream(AMessage);
}

int64_t ResteALireNet(TStream* AFlux) {
    return AFlux->GetSize() - AFlux->GetPosition();
}

void EcrireChaineNet(TStream* AFlux, const QByteArray& AOctets) {
    const auto taille = int32_t(AOctets.size());
    AFlux->WriteBuffer(&taille, 4);
    AFlux->WriteBuffer(AOctets.constData(), taille);
}

uint32_t LireCardinalEntete(TStream* AFlux) {
    uint32_t valeur = 0;
    AFlux->ReadBuffer(&valeur, 4);
    return valeur;
}

// The writer description of the headers 1.0 to 1.2: a 256-byte record, the application's name as
// a length-prefixed single-byte string in its first 240 bytes, the four version numbers as
// Cardinals in its last 16.
void LireAncienneDescription(TStream* AFlux, uint32_t& AProduit, TypeVersion& AVersion) {
    uint8_t bloc[256];
    AFlux->ReadBuffer(bloc, sizeof bloc);
    const int longueur = std::min<int>(bloc[0], 239);
    const QString nom = QString::fromLatin1(reinterpret_cast<const char*>(bloc + 1), longueur);
    if (nom.compare(QLatin1String("QRX"), Qt::CaseInsensitive) == 0)
        AProduit = 2;
    else if (nom.compare(QLatin1String("TIROSCO"), Qt::CaseInsensitive) == 0)
        AProduit = 3;
    else if (nom.compare(QLatin1String("ZORVANE"), Qt::CaseInsensitive) == 0)
        AProduit = 4;
    else if (nom.compare(QLatin1String("ApplicationCSTest"), Qt::CaseInsensitive) == 0 ||
             nom.compare(QLatin1String("CLIENTSERVEURTEST"), Qt::CaseInsensitive) == 0)
        AProduit = 6;
    else
        AProduit = 0;
    std::vector<uint8_t> numeros;
    for (int i = 0; i < 4; ++i) {
        uint32_t n;
        std::memcpy(&n, bloc + 240 + 4 * i, 4);
        numeros.push_back(uint8_t(n));
    }
    AVersion = TypeVersion::Create(std::move(numeros));
}

// The next ALongueur bytes of AFlux, which moves past them; the bytes of a memory stream are not
// copied (they outlive the block's reading).
QByteArray OctetsDuBloc(TStream* AFlux, int32_t ALongueur) {
    if (auto* memoire = dynamic_cast<TMemoryStream*>(AFlux)) {
        const int64_t position = memoire->GetPosition();
        memoire->SetPosition(position + ALongueur);
        return QByteArray::fromRawData(memoire->Octets().constData() + position, ALongueur);
    }
    QByteArray octets(ALongueur, Qt::Uninitialized);
    AFlux->ReadBuffer(octets.data(), ALongueur);
    return octets;
}

} // namespace netformatter

bool SaitLireParSignature(const TClasseNetFormatter& AClasse, uint16_t ASignature, const QString&, TStream*) {
    return AClasse.FSignature >= 0 && uint16_t(AClasse.FSignature) == ASignature;
}

// ---- TNetFormatter

TNetFormatter::TNetFormatter(TNetFormatterClass AClasse, TStream* AFlux, const TEncoding* AEncodage)
    : TBinaryFormatter(AEncodage, AFlux, false), FClasse(AClasse) {}

TNetFormatter::~TNetFormatter() = default;

TNetBase* TNetFormatter::Base() const {
    return FFichier ? FFichier->GetNetBase() : nullptr;
}

QString TNetFormatter::TraduireNomNetDonnee(const QString& ANom, const TypeVersion&) {
    return ANom;
}

// ---- TypeEnteteNetBase

QString TypeEnteteNetBase::Identifiant() const {
    const int longueur = std::min<int>(IdentifiantBase[0], 38);
    return QString::fromLatin1(reinterpret_cast<const char*>(IdentifiantBase.data() + 1), longueur);
}

void TypeEnteteNetBase::SetIdentifiant(const QString& AIdentifiant) {
    IdentifiantBase.fill(0);
    const QByteArray octets = AIdentifiant.left(38).toLatin1();
    IdentifiantBase[0] = uint8_t(octets.size());
    std::memcpy(IdentifiantBase.data() + 1, octets.constData(), size_t(octets.size()));
}

int32_t TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
    int32_t nombre = 0;
    for (const TElementSquelette& e : FElementsSquelette)
        if (AGenres.EstVide() || AGenres.Contient(e.FGenre))
            ++nombre;
    return nombre;
}

int64_t DebuterLongueur(TStream* AFlux) {
    const int64_t position = AFlux->GetPosition();
    const int32_t zero = 0;
    AFlux->WriteBuffer(&zero, 4);
    return position;
}

void PatcherLongueur(TStream* AFlux, int64_t APosition) {
    const int64_t fin = AFlux->GetPosition();
    const auto longueur = int32_t(fin - APosition - 4);
    AFlux->SetPosition(APosition);
    AFlux->WriteBuffer(&longueur, 4);
    AFlux->SetPosition(fin);
}

// ---- TNetDatabaseFormatter: reading

uint32_t& TNetDatabaseFormatter::PaysDistribution() {
    static uint32_t pays = 0;
    return pays;
}

void TNetDatabaseFormatter::LireEntete() {
    TStream* flux = GetFlux();
    try {
        flux->ReadBuffer(&FEnteteNetFichier, sizeof FEnteteNetFichier);
        if (!FClasse->FAvecEnteteNetBase)
            return;
        FTypeLogicielEcrivain = 13;
        FPaysDistributionLu = 0;
        FEnteteNetBase = {};
        const auto lireVersion = [&] {
            int32_t nombre = 0;
            flux->ReadBuffer(&nombre, 4);
            if (nombre != 4)
                netformatter::ErreurStructure(QStringLiteral("Erreur lecture Entete version non raisonnable"));
            std::vector<uint8_t> numeros;
            for (int i = 0; i < nombre; ++i)
                numeros.push_back(uint8_t(netformatter::LireCardinalEntete(flux)));
            FVersionEcrivain = TypeVersion::Create(std::move(numeros));
        };
        const int version = FEnteteNetFichier.VersionFichier;
        const int sousVersion = FEnteteNetFichier.SousVersionFichier;
        if (version == 1 && (sousVersion == 4 || sousVersion == SousVersionEcrite())) {
            FProduitEcrivain = netformatter::LireCardinalEntete(flux);
            FTypeLogicielEcrivain = netformatter::LireCardinalEntete(flux);
            FPaysDistributionLu = netformatter::LireCardinalEntete(flux);
            lireVersion();
            flux->ReadBuffer(&FEnteteNetBase, sizeof FEnteteNetBase);
        } else if (version == 1 && sousVersion == 3) {
            FProduitEcrivain = netformatter::LireCardinalEntete(flux);
            lireVersion();
            flux->ReadBuffer(&FEnteteNetBase, sizeof FEnteteNetBase);
        } else if (version == 1 && sousVersion == 2) {
            netformatter::LireAncienneDescription(flux, FProduitEcrivain, FVersionEcrivain);
            flux->ReadBuffer(&FEnteteNetBase, sizeof FEnteteNetBase);
        } else if (version == 1 && sousVersion == 1) {
            netformatter::LireAncienneDescription(flux, FProduitEcrivain, FVersionEcrivain);
            uint8_t bloc[44];
            flux->ReadBuffer(bloc, sizeof bloc);
            std::memcpy(&FEnteteNetBase.NombreNetDonnees, bloc, 4);
            FEnteteNetBase.IdentifiantBase[0] = std::min<uint8_t>(bloc[4], 38);
            std::memcpy(FEnteteNetBase.IdentifiantBase.data() + 1, bloc + 5, FEnteteNetBase.IdentifiantBase[0]);
        } else if (version == 1 && sousVersion == 0) {
            netformatter::LireAncienneDescription(flux, FProduitEcrivain, FVersionEcrivain);
            flux->ReadBuffer(&FEnteteNetBase.NombreNetDonnees, 4);
        } else {
            netformatter::ErreurStructure(QStringLiteral("Erreur lecture Entete Signature inconnue"));
        }
    } catch (const EStreamError&) {
        netformatter::ErreurStructure(QStringLiteral("Erreur lecture Entete : fichier tronqué"));
    }
    const std::vector<uint8_t>& n = FVersionEcrivain.Numeros;
    if (n.size() != 4 || n[0] >= 40 || n[1] >= 10 || n[2] >= 40)
        netformatter::ErreurStructure(QStringLiteral("Erreur lecture Entete version non raisonnable"));
}

int32_t TNetDatabaseFormatter::LireVersion(TypeVersion& AVersion, uint8_t& AGenre) {
    AGenre = FClasse->FGenreApplication;
    TStream* flux = GetFlux();
    const int64_t position = flux->GetPosition();
    int32_t resultat = -1;
    try {
        flux->SetPosition(0);
        LireEntete();
        AVersion = FVersionEcrivain;
        resultat = 1;
    } catch (const Exception&) {
        AVersion = {};
    }
    flux->SetPosition(position);
    return resultat;
}

int32_t TNetDatabaseFormatter::LireLongueur() {
    TStream* flux = GetFlux();
    int32_t longueur = 0;
    try {
        flux->ReadBuffer(&longueur, 4);
    } catch (const EStreamError&) {
        netformatter::ErreurStructure(QStringLiteral("Problème taille lue et écrite"));
    }
    if (longueur < 0 || longueur > netformatter::ResteALireNet(flux))
        netformatter::ErreurStructure(QStringLiteral("Problème taille lue et écrite"));
    return longueur;
}

bool TNetDatabaseFormatter::LireChaineSansEchec(QString& AChaine) {
    TStream* flux = GetFlux();
    const int64_t position = flux->GetPosition();
    int32_t taille = 0;
    if (flux->Read(&taille, 4) != 4 || taille < 0 || taille > 64 || taille > netformatter::ResteALireNet(flux)) {
        flux->SetPosition(position);
        return false;
    }
    QByteArray octets(taille, Qt::Uninitialized);
    flux->ReadBuffer(octets.data(), taille);
    AChaine = FEncodage->GetString(octets);
    return true;
}

void TNetDatabaseFormatter::LireEnteteEtParametres(Ref<IErreur>&) {
    LireEntete();
    FNombreTablesLues = 0;
    if (TNetBase* base = Base()) {
        base->SetIdentifiantBase(FEnteteNetBase.Identifiant());
        base->SetFlags(FEnteteNetBase.Flags);
        base->SetGenreApplicationLu(uint8_t(FProduitEcrivain));
        base->SetVersionFichier(FVersionEcrivain, true);
        if (base->EtatActif(11))
            base->ViderBase();
    }
    QString signature;
    if (!LireChaineSansEchec(signature) || signature != QLatin1String("PARAM"))
        netformatter::ErreurStructure(QStringLiteral("Signature parametres incorrecte"));
    const int32_t longueur = LireLongueur();
    TStream* flux = GetFlux();
    const int64_t debut = flux->GetPosition();
    if (FFichier) {
        try {
            FFichier->LireParametres(*this);
        } catch (const EStreamError&) {
            netformatter::ErreurStructure(QStringLiteral("Problème taille lue et écrite"));
        }
    } else {
        flux->SetPosition(debut + longueur);
    }
    if (flux->GetPosition() != debut + longueur)
        netformatter::ErreurStructure(QStringLiteral("Problème taille lue et écrite"));
}

bool TNetDatabaseFormatter::ProchainEstNetDonnee() {
    TStream* flux = GetFlux();
    const int64_t position = flux->GetPosition();
    QString tag;
    if (LireChaineSansEchec(tag) && tag == QLatin1String("DATA"))
        return true;
    flux->SetPosition(position);
    if (FClasse->FAvecEnteteNetBase && FNombreTablesLues != FEnteteNetBase.NombreNetDonnees)
        netformatter::ErreurStructure(QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites"));
    return false;
}

TCustomNetDonnee* TNetDatabaseFormatter::LireNetDonnee(Ref<IErreur>& AErreur) {
    QString nom, classe;
    try {
        LireChaine(nom);
        LireChaine(classe);
    } catch (const EStreamError&) {
        netformatter::ErreurStructure(QStringLiteral("Erreur lecture entête de netdonnee"));
    }
    const int32_t longueur = LireLongueur();
    TStream* flux = GetFlux();
    ++FNombreTablesLues;
    TNetBase* base = Base();
    TCustomNetDonnee* donnee = base ? base->GetNetDonneeParNom(nom) : nullptr;
    if (!donnee) {
        flux->SetPosition(flux->GetPosition() + longueur);
        AjouterErreurMessage(
            Format(QStringLiteral("La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)"), {nom}),
            AErreur, QStringLiteral("Erreur de lecture donnees"));
        return nullptr;
    }
    // The unit reads from its block alone: a damaged row cannot run into the next block.
    TMemoryStream bloc(netformatter::OctetsDuBloc(flux, longueur));
    TNetDatabaseFormatter formateur(FClasse, &bloc, FEncodage);
    formateur.SetFichier(FFichier);
    try {
        donnee->Deserialiser(formateur);
    } catch (const EExceptionDeserializationNetDonnee& e) {
        AjouterErreur(const_cast<EExceptionDeserializationNetDonnee&>(e).GetResultat().get(), AErreur,
                      QStringLiteral("Erreur de lecture donnees"));
    }
    if (bloc.GetPosition() != longueur)
        netformatter::ErreurStructure(Format(QStringLiteral("Différence de taille écrite et lue de la netdonnee %s"), {nom}));
    return donnee;
}

bool TNetDatabaseFormatter::ProchainEstCommande() {
    TStream* flux = GetFlux();
    const int64_t position = flux->GetPosition();
    QString tag;
    if (LireChaineSansEchec(tag) && tag == QLatin1String("CMD"))
        return true;
    flux->SetPosition(position);
    return false;
}

Ref<TCommandeModification> TNetDatabaseFormatter::LireCommande(Ref<IErreur>&) {
    const QString nomFichier = FFichier ? FFichier->GetNomFichier() : QString();
    const QString echec = Format(QStringLiteral("LireCommande %s : Erreur chargement"), {nomFichier});
    int32_t longueur = 0;
    try {
        longueur = LireLongueur();
    } catch (const EExceptionLectureStream&) {
        netformatter::ErreurStructure(echec);
    }
    TMemoryStream bloc(netformatter::OctetsDuBloc(GetFlux(), longueur));
    TNetDatabaseFormatter formateur(FClasse, &bloc, FEncodage);
    formateur.SetFichier(FFichier);
    formateur.SetContexte(GetContexte().get());
    Ref<TCommandeModification> commande;
    try {
        QString alias;
        if (!formateur.LireChaineSansEchec(alias))
            netformatter::ErreurStructure(echec);
        commande = CreerCommandeDAlias(alias);
        if (!commande)
            netformatter::ErreurStructure(echec + QStringLiteral(" - commande inconnue ") + alias.left(40));
        commande->DeserialiserFichierCommandes(&formateur, TFSFichierCommandes::Filtre());
    } catch (const EExceptionLectureStream&) {
        throw;
    } catch (const Exception& e) {
        netformatter::ErreurStructure(echec + QStringLiteral(" - ") + e.Message());
    }
    if (bloc.GetPosition() != longueur)
        netformatter::ErreurStructure(echec);
    return commande;
}

// ---- TNetDatabaseFormatter: writing

void TNetDatabaseFormatter::EcrireEnteteEtParametres(Ref<IErreur>&) {
    TStream* flux = GetFlux();
    TNetBase* base = Base();
    try {
        TypeEnteteNetFichier entete;
        entete.Signature = uint16_t(FClasse->FSignature);
        entete.VersionFichier = 1;
        entete.SousVersionFichier = SousVersionEcrite();
        flux->WriteBuffer(&entete, sizeof entete);
        const uint32_t description[3] = {FClasse->FGenreApplication, TNetBase::GetGenreApplication(), PaysDistribution()};
        flux->WriteBuffer(description, sizeof description);
        const TypeVersion version = base ? base->GetVersionApplication() : TypeVersion();
        const auto nombre = int32_t(version.Numeros.size());
        flux->WriteBuffer(&nombre, 4);
        for (uint8_t n : version.Numeros) {
            const uint32_t c = n;
            flux->WriteBuffer(&c, 4);
        }
        TypeEnteteNetBase enteteBase;
        if (base) {
            enteteBase.NombreNetDonnees = base->NombreNetDonnees();
            enteteBase.Flags = base->Flags();
            enteteBase.SetIdentifiant(base->IdentifiantBase());
        }
        flux->WriteBuffer(&enteteBase, sizeof enteteBase);
        netformatter::EcrireChaineNet(flux, QByteArrayLiteral("PARAM"));
        const int64_t longueur = DebuterLongueur(flux);
        if (FFichier)
            FFichier->EcrireParametres(*this);
        PatcherLongueur(flux, longueur);
    } catch (const EStreamError& e) {
        throw EExceptionEcritureFichier(e.Message());
    }
}

void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee& ADonnee, Ref<IErreur>& AErreur) {
    TStream* flux = GetFlux();
    try {
        netformatter::EcrireChaineNet(flux, QByteArrayLiteral("DATA"));
        netformatter::EcrireChaineNet(flux, FEncodage->GetBytes(ADonnee.Nom()));
        netformatter::EcrireChaineNet(flux, FEncodage->GetBytes(ADonnee.NomClasse()));
    } catch (const EStreamError& e) {
        throw EExceptionEcritureFichier(e.Message());
    }
    const int64_t longueur = DebuterLongueur(flux);
    try {
        ADonnee.Serialiser(*this);
    } catch (const EExceptionSerializationNetDonnee& e) {
        AjouterErreur(const_cast<EExceptionSerializationNetDonnee&>(e).GetResultat().get(), AErreur,
                      Format(QStringLiteral("%s : Erreur d'écriture"), {FFichier ? FFichier->GetNomFichier() : QString()}));
    }
    PatcherLongueur(flux, longueur);
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification& ACommande, Ref<IErreur>&) {
    TStream* flux = GetFlux();
    try {
        flux->Seek(0, TSeekOrigin::soEnd);
        netformatter::EcrireChaineNet(flux, QByteArrayLiteral("CMD"));
        const int64_t longueur = DebuterLongueur(flux);
        netformatter::EcrireChaineNet(flux, FEncodage->GetBytes(ACommande.Alias()));
        ACommande.SerialiserFichierCommandes(this, TFSFichierCommandes::Filtre());
        PatcherLongueur(flux, longueur);
    } catch (const EExceptionEcritureCommande&) {
        throw;
    } catch (const Exception& e) {
        throw EExceptionEcritureCommande(e.Message());
    }
}

// ---- Skeleton

std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette() {
    TStream* flux = GetFlux();
    const int64_t position = flux->GetPosition();
    auto squelette = std::make_unique<TSqueletteNetFichier>();
    try {
        flux->SetPosition(0);
        LireEntete();
        squelette->FEnteteNetFichier = FEnteteNetFichier;
        squelette->FProduitEcrivain = FProduitEcrivain;
        squelette->FTypeLogicielEcrivain = FTypeLogicielEcrivain;
        squelette->FPaysDistribution = FPaysDistributionLu;
        squelette->FVersionBase = FVersionEcrivain;
        squelette->FGestionEnteteNetBase = FClasse->FAvecEnteteNetBase;
        squelette->FEnteteNetBase = FEnteteNetBase;

        int64_t debut = flux->GetPosition();
        QString tag;
        if (!LireChaineSansEchec(tag) || tag != QLatin1String("PARAM"))
            netformatter::ErreurStructure(QStringLiteral("Signature parametres incorrecte"));
        {
                    const int32_t longueur = LireLongueur();
                    flux->SetPosition(flux->GetPosition() + longueur);
                }
        squelette->FElementsSquelette.push_back(
            {QStringLiteral("PARAMETRES"), TypeGenreElementSquelette::GES_ParametresBase, debut, flux->GetPosition() - debut});

        TElementSquelette commandes{QStringLiteral("COMMANDES"), TypeGenreElementSquelette::GES_Commandes, -1, 0};
        for (;;) {
            debut = flux->GetPosition();
            if (!LireChaineSansEchec(tag))
                break;
            if (tag == QLatin1String("DATA") && commandes.FDebut < 0) {
                QString nom, classe;
                LireChaine(nom);
                LireChaine(classe);
                {
                    const int32_t longueur = LireLongueur();
                    flux->SetPosition(flux->GetPosition() + longueur);
                }
                squelette->FElementsSquelette.push_back(
                    {nom, TypeGenreElementSquelette::GES_NetDonnee, debut, flux->GetPosition() - debut});
            } else if (tag == QLatin1String("CMD")) {
                {
                    const int32_t longueur = LireLongueur();
                    flux->SetPosition(flux->GetPosition() + longueur);
                }
                if (commandes.FDebut < 0)
                    commandes.FDebut = debut;
                commandes.FTaille = flux->GetPosition() - commandes.FDebut;
            } else {
                flux->SetPosition(debut);
                break;
            }
        }
        if (commandes.FDebut >= 0)
            squelette->FElementsSquelette.push_back(commandes);
    } catch (...) {
        flux->SetPosition(position);
        throw;
    }
    flux->SetPosition(position);
    return squelette;
}

void TNetDatabaseFormatter::Extraire(const TSqueletteNetFichier& ASquelette, TStream* ACible,
                                     TypeGenresElementSquelette AGenres, const QStringList& AExclus) {
    const auto pris = [&](TypeGenreElementSquelette AGenre) { return AGenres.EstVide() || AGenres.Contient(AGenre); };
    TStream* source = GetFlux();
    const int64_t position = source->GetPosition();
    try {
        if (pris(TypeGenreElementSquelette::GES_EnteteNetFichier)) {
            ACible->WriteBuffer(&ASquelette.FEnteteNetFichier, sizeof ASquelette.FEnteteNetFichier);
            const uint32_t description[3] = {ASquelette.FProduitEcrivain, ASquelette.FTypeLogicielEcrivain,
                                             ASquelette.FPaysDistribution};
            ACible->WriteBuffer(description, sizeof description);
            const auto nombre = int32_t(ASquelette.FVersionBase.Numeros.size());
            ACible->WriteBuffer(&nombre, 4);
            for (uint8_t n : ASquelette.FVersionBase.Numeros) {
                const uint32_t c = n;
                ACible->WriteBuffer(&c, 4);
            }
        }
        if (pris(TypeGenreElementSquelette::GES_EnteteNetBase) && ASquelette.FGestionEnteteNetBase) {
            TypeEnteteNetBase entete = ASquelette.FEnteteNetBase;
            int32_t tables = 0;
            for (const TElementSquelette& e : ASquelette.FElementsSquelette)
                if (e.FGenre == TypeGenreElementSquelette::GES_NetDonnee && !AExclus.contains(e.FNom))
                    ++tables;
            entete.NombreNetDonnees = tables;
            ACible->WriteBuffer(&entete, sizeof entete);
        }
        for (const TElementSquelette& e : ASquelette.FElementsSquelette) {
            if (!pris(e.FGenre) || (e.FGenre == TypeGenreElementSquelette::GES_NetDonnee && AExclus.contains(e.FNom)))
                continue;
            source->SetPosition(e.FDebut);
            if (ACible->CopyFrom(source, e.FTaille) != e.FTaille)
                throw EExceptionEcritureFichier(QStringLiteral("Extraction incomplète"));
        }
    } catch (const EStreamError& e) {
        source->SetPosition(position);
        throw EExceptionEcritureFichier(e.Message());
    } catch (...) {
        source->SetPosition(position);
        throw;
    }
    source->SetPosition(position);
}

// ---- TListeNetFormatterClass

TListeNetFormatterClass::TListeNetFormatterClass(TNetFormatterClass AEcriture, std::vector<TNetFormatterClass> ALecture)
    : TObjetInterfacable(true), FEcriture(AEcriture), FLecture(std::move(ALecture)) {}

TNetFormatterClass TListeNetFormatterClass::ClassePourFlux(TStream* AFlux, const QString& AExtension) const {
    const int64_t position = AFlux->GetPosition();
    uint16_t signature = 0;
    if (AFlux->GetSize() >= 2) {
        AFlux->SetPosition(0);
        AFlux->ReadBuffer(&signature, 2);
        AFlux->SetPosition(position);
    }
    for (TNetFormatterClass classe : FLecture) {
        const bool sait = classe->FSaitLire(*classe, signature, AExtension, AFlux);
        AFlux->SetPosition(position);
        if (sait)
            return classe;
    }
    return nullptr;
}

int32_t TListeNetFormatterClass::DetecterFlux(TStream* AFlux, const QString& AExtension, uint8_t& AGenre,
                                              TypeVersion& AVersion, TNetFormatterClass& AClasse) const {
    AClasse = ClassePourFlux(AFlux, AExtension);
    if (!AClasse)
        return -1;
    const int64_t position = AFlux->GetPosition();
    std::unique_ptr<TNetFormatter> formateur = AClasse->FCreer(AFlux, AClasse->FEncodage());
    const int32_t resultat = formateur->LireVersion(AVersion, AGenre);
    AGenre = AClasse->FGenreApplication;
    AFlux->SetPosition(position);
    return resultat;
}

int32_t TListeNetFormatterClass::DetecterFichier(const QString& ANomFichier, TNetFormatterClass& AClasse, uint8_t& AGenre,
                                                 TypeVersion& AVersion) const {
    AVersion = {};
    AClasse = nullptr;
    if (!QFile::exists(ANomFichier))
        return -3;
    try {
        TFileStream flux(ANomFichier, false);
        const int dernierPoint = ANomFichier.lastIndexOf(QLatin1Char('.'));
        const QString extension = dernierPoint >= 0 ? ANomFichier.mid(dernierPoint) : QString();
        return DetecterFlux(&flux, extension, AGenre, AVersion, AClasse);
    } catch (const std::exception&) {
        return -2;
    }
}

// ---- TLectureEcritureCommandesModifications

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(TNetFormatterClass AClasseEcriture)
    : FStreamTravail(std::make_unique<TMemoryStream>()),
      FNetFormatter(AClasseEcriture->FCreer(FStreamTravail.get(), TEncoding::UTF8())) {}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications() = default;

TypeCommandeSerialisee TLectureEcritureCommandesModifications::SerialiserCommande(TCommandeModification& ACommande,
                                                                                  Ref<IErreur>& AResultat) {
    TypeCommandeSerialisee serialisee;
    FStreamTravail->Clear();
    try {
        FNetFormatter->EcrireCommande(ACommande, AResultat);
        serialisee.Flux = FStreamTravail->Octets();
        serialisee.Actions = ACommande.Actions();
    } catch (...) {
        FStreamTravail->Clear();
        throw;
    }
    FStreamTravail->Clear();
    return serialisee;
}

} // namespace zv
