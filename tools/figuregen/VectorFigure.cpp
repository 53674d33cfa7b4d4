/*
 * Turns a figure held as a tree of nodes with cartesian poses into the text blocks and picture
 * jobs of its folder, and measures it. A caller builds the tree from NewFigure, runs the jobs of
 * AddPictureJobs, and calls WriteFigureFiles last, because the jobs store the cut boxes in the
 * figure's images and the handles are taken from those. For the files, PolarPose converts each
 * pose and WriteNode nests the nodes. The measuring functions instead blend the poses in cartesian
 * terms through Place.
 */
#include "tools/figuregen/VectorFigure.h"
#include "tools/figuregen/TextOut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fig {

namespace {

constexpr double kDeg = M_PI / 180;

// The polar form of one pose of every node: what the game's top-down pass turns back into the
// cartesian rig. A node's direction is its parent's accumulated turn plus its offset's own angle.
struct Polar {
    double dist = 0, angle = 0, rotation = 0, scale = 1, alpha = 1;
};

double OffsetAngle(const Node& node, const int pose) {
    const Pose& p = node.poses[pose];
    const double x = node.ox + p.dx, y = node.oy + p.dy;
    if (std::hypot(x, y) > 1e-9) return std::atan2(y, x) / kDeg;
    // A node without offset points where its other poses point, so its blend stays straight.
    for (const Pose& q : node.poses)
        if (std::hypot(node.ox + q.dx, node.oy + q.dy) > 1e-9)
            return std::atan2(node.oy + q.dy, node.ox + q.dx) / kDeg;
    return 0;
}

// A node whose anchor slides along one line through its rest point keeps one direction and a
// signed distance, so its blend passes straight through the rest point instead of swinging round.
bool OnOneLine(const Node& n, double& dirAngle) {
    double best = -1;
    for (const Pose& p : n.poses) {
        const double len = std::hypot(n.ox + p.dx, n.oy + p.dy);
        // The longest offset sets the direction, as its angle suffers least from rounding; on a
        // tie the earlier pose wins. Offsets (10, 0) and (-4, 0) give direction 0 and signed
        // distances 10 and -4.
        if (len > best) {
            best = len;
            dirAngle = std::atan2(n.oy + p.dy, n.ox + p.dx) / kDeg;
        }
    }
    const double cx = std::cos(dirAngle * kDeg), cy = std::sin(dirAngle * kDeg);
    for (const Pose& p : n.poses)
        if (std::abs((n.ox + p.dx) * cy - (n.oy + p.dy) * cx) > 1e-6) return false;
    // With all offsets zero there is no line, and PolarPose falls back to OffsetAngle.
    return best > 1e-9;
}

// The first pass fixes each node's direction `phi` in its parent's unturned frame, the second
// makes it relative to the parent's. Entry 0, the root, keeps the default Polar.
std::vector<Polar> PolarPose(const VectorFigure& f, const int pose) {
    const double u = f.unit;
    std::vector<Polar> out(f.nodes.size());
    std::vector<double> phi(f.nodes.size(), 0);
    std::vector<double> signedDist(f.nodes.size(), 0);
    std::vector<bool> line(f.nodes.size(), false);
    for (std::size_t i = 1; i < f.nodes.size(); ++i) {
        const Node& n = f.nodes[i];
        double dirAngle = 0;
        if (OnOneLine(n, dirAngle)) {
            const Pose& p = n.poses[pose];
            line[i] = true;
            phi[i] = dirAngle;
            signedDist[i] =
                (n.ox + p.dx) * std::cos(dirAngle * kDeg) + (n.oy + p.dy) * std::sin(dirAngle * kDeg);
            continue;
        }
        double a = OffsetAngle(n, pose);
        // Pose 0 is the reference in each call, so poses converted separately agree. With 170 in
        // pose 0 and -175 here, the angle becomes 185, and the blend crosses 15 degrees instead of
        // 345.
        const double a0 = OffsetAngle(n, 0);
        // Every pose of a node on one side of the wrap.
        while (a - a0 > 180)
            a -= 360;
        while (a - a0 < -180)
            a += 360;
        phi[i] = a;
    }
    for (std::size_t i = 1; i < f.nodes.size(); ++i) {
        const Node& n = f.nodes[i];
        const Pose& p = n.poses[pose];
        const int parent = n.parent;
        const double parentTurn = parent > 0 ? f.nodes[parent].poses[pose].turn : 0;
        const double parentPhi = parent > 0 ? phi[parent] : 0;
        Polar& q = out[i];
        // The node's own scale stretches its distance.
        q.dist = (line[i] ? signedDist[i] : std::hypot(n.ox + p.dx, n.oy + p.dy)) * u / p.scale;
        // Summed down the tree, these angles cancel each parent's `phi` and leave the ancestors'
        // turns plus the node's own direction. Under an unturned Body, a parent at phi 90 turned
        // by 10 has angle 90, its child at phi 0 has 10 + 0 - 90 = -80, and the sum is 10.
        q.angle = parentTurn + phi[i] - parentPhi;
        // The accumulated angle already carries `phi`, so it is taken off here and the picture
        // shows only the summed turns.
        q.rotation = p.turn - phi[i];
        q.scale = p.scale;
        q.alpha = p.alpha;
    }
    return out;
}

void WriteNode(TextOut& out, const VectorFigure& f, const std::vector<std::vector<Polar>>& polar,
               const std::size_t i) {
    const Node& n = f.nodes[i];
    out.Open("VECTOR");
    out.Entry("Name", Quote(n.name));
    out.Entry("Layer", Int(n.layer));
    out.Open("States");
    for (std::size_t k = 0; k < f.poseNames.size(); ++k) {
        const Polar& q = polar[k][i];
        int x0 = 0, y0 = 0, w = 0, h = 0;
        if (n.image >= 0) ScaledBox(f.images[n.image], f.unit, x0, y0, w, h);
        out.Open("STATE");
        out.Entry("name", Quote(f.poseNames[k]));
        out.Entry("DistAngle", Num(q.dist) + ", " + Num(q.angle));
        out.Entry("Transform", Num(q.rotation) + ", " + Num(q.scale) + ", " + Num(q.scale));
        out.Entry("RGB", Num(q.alpha) + ", 255, 255, 255");
        out.Entry("n", Int(n.image));
        // The corner is measured from the anchor, so its negative is the anchor's place inside the
        // picture: corner (-12, -30) gives 12, 30.
        out.Entry("Handle", Int(-x0) + ", " + Int(-y0));
        out.Close();
    }
    out.Close();
    bool any = false;
    for (std::size_t c = i + 1; c < f.nodes.size(); ++c)
        if (f.nodes[c].parent == static_cast<int>(i)) any = true;
    if (any) {
        out.Open("SubVectors");
        for (std::size_t c = i + 1; c < f.nodes.size(); ++c)
            if (f.nodes[c].parent == static_cast<int>(i)) WriteNode(out, f, polar, c);
        out.Close();
    }
    out.Close();
}

struct Placed {
    double x = 0, y = 0, turn = 0;
};

// Needs at least two keys in ascending order, with a pose index for each.
std::vector<Placed> Place(const VectorFigure& f, const double p) {
    // The blend of animation 0 at p, as the game's key search and linear blend make it.
    std::size_t k = 0;
    double t = 1;
    const std::vector<double>& per = f.keyPers;
    if (p <= per.front()) {
        k = 0;
        t = 0;
    } else if (p >= per.back()) {
        k = per.size() - 2;
        t = 1;
    } else {
        // Ends at the last segment at the latest, so k + 1 stays a valid key. With keys 0, 0.5, 1
        // and p = 0.75, k is 1 and t is 0.5, halfway between the second and third keys.
        while (k + 2 < per.size() && p > per[k + 1])
            ++k;
        t = (p - per[k]) / (per[k + 1] - per[k]);
    }
    const int a = f.keyPoses[k], b = f.keyPoses[k + 1];
    std::vector<Placed> out(f.nodes.size());
    for (std::size_t i = 1; i < f.nodes.size(); ++i) {
        const Node& n = f.nodes[i];
        auto mix = [&](double Pose::*m) { return n.poses[a].*m + (n.poses[b].*m - n.poses[a].*m) * t; };
        const Placed& parent = out[n.parent];
        const double ox = (n.ox + mix(&Pose::dx)) * f.unit, oy = (n.oy + mix(&Pose::dy)) * f.unit;
        const double c = std::cos(parent.turn * kDeg), s = std::sin(parent.turn * kDeg);
        // The parent's entry must be complete by now, since it carries the turns of all its
        // ancestors. A parent turned by 90 moves offset (10, 0) to (0, 10).
        out[i] = {parent.x + c * ox - s * oy, parent.y + s * ox + c * oy, parent.turn + mix(&Pose::turn)};
    }
    return out;
}

} // namespace

void ScaledBox(const PartImage& image, const double unit, int& x0, int& y0, int& w, int& h) {
    if (image.cut) {
        x0 = image.cutX0;
        y0 = image.cutY0;
        w = image.cutW;
        h = image.cutH;
        return;
    }
    // Both edges are rounded outwards, not the width by itself: x0 = -5, w = 10 at unit 0.5 spans
    // -2.5 to 2.5, so the box runs from -3 to 3, 6 pixels wide.
    x0 = static_cast<int>(std::floor(image.x0 * unit));
    y0 = static_cast<int>(std::floor(image.y0 * unit));
    w = static_cast<int>(std::ceil((image.x0 + image.w) * unit)) - x0;
    h = static_cast<int>(std::ceil((image.y0 + image.h) * unit)) - y0;
}

int VectorFigure::AddImage(PartImage image) {
    images.push_back(std::move(image));
    return static_cast<int>(images.size()) - 1;
}

int VectorFigure::AddNode(const std::string& name, const int parent, const int layer, const int image,
                          const double ox, const double oy) {
    Node n;
    n.name = name;
    n.parent = parent;
    n.layer = layer;
    n.image = image;
    n.ox = ox;
    n.oy = oy;
    // One default pose per name, so `poseNames` must be filled before the first node is added.
    n.poses.assign(poseNames.size(), Pose{});
    nodes.push_back(n);
    return static_cast<int>(nodes.size()) - 1;
}

// Replaces the whole pose: fields not set in `p` return to their rest values, whatever an earlier
// call gave.
void VectorFigure::SetPose(const int node, const int pose, const Pose& p) {
    nodes[node].poses[pose] = p;
}

VectorFigure NewFigure(const std::string& folder, const std::vector<std::string>& poseNames) {
    VectorFigure f;
    f.folder = folder;
    f.poseNames = poseNames;
    f.AddNode("Root", -1, 0, -1, 0, 0);
    f.AddNode("Body", 0, 0, -1, 0, 0);
    return f;
}

bool WriteFigureFiles(const std::string& gameDir, const VectorFigure& f) {
    const std::string dir = gameDir + "/" + f.folder + "/";
    TextOut gfx;
    gfx.Open("GFX");
    gfx.Entry("gfxs", Int(static_cast<int>(f.images.size())));
    for (std::size_t i = 0; i < f.images.size(); ++i)
        gfx.Entry("img" + std::to_string(i), Quote(f.images[i].file));
    gfx.Close();

    std::vector<std::vector<Polar>> polar;
    for (std::size_t k = 0; k < f.poseNames.size(); ++k)
        polar.push_back(PolarPose(f, static_cast<int>(k)));
    TextOut vectors;
    WriteNode(vectors, f, polar, 0);

    TextOut anims;
    anims.Open("Anims");
    anims.Open("ANIM");
    anims.Entry("Name", Quote(f.animName));
    // StatesInd leads with its count and StatesPer does not: the default keys give 3, 0, 1, 2
    // against 0, 0.5, 1.
    std::string ind = Int(static_cast<int>(f.keyPoses.size()));
    std::string per;
    for (std::size_t i = 0; i < f.keyPoses.size(); ++i) {
        ind += ", " + Int(f.keyPoses[i]);
        per += (i ? ", " : "") + Num(f.keyPers[i]);
    }
    anims.Entry("StatesInd", ind);
    anims.Entry("StatesPer", per);
    anims.Close();
    anims.Close();
    // Stops at the first file that fails, leaving the later ones unwritten.
    return gfx.Write(dir + "Gfxs.avo") && vectors.Write(dir + "Vectors.avo") &&
           anims.Write(dir + "Anims.avo");
}

void AddPictureJobs(const std::string& gameDir, VectorFigure& f, std::vector<std::function<bool()>>& jobs) {
    const std::string dir = gameDir + "/" + f.folder + "/images/";
    const double u = f.unit;
    // The jobs hold references into `images`, so AddImage must not be called until they have run:
    // growing the vector can move its elements. Each job changes only its own image.
    for (PartImage& img : f.images)
        jobs.push_back([dir, &img, u] {
            int x0, y0, w, h;
            ScaledBox(img, u, x0, y0, w, h);
            const bool ok = PaintCroppedPng(dir + img.file, x0, y0, w, h, [&img, u](cairo_t* cr) {
                cairo_scale(cr, u, u);
                img.paint(cr);
            });
            img.cutX0 = x0;
            img.cutY0 = y0;
            img.cutW = w;
            img.cutH = h;
            img.cut = true;
            return ok;
        });
}

Box FigureBox(const VectorFigure& f, const double p, const double scale,
              const std::vector<std::string>& hidden) {
    const std::vector<Placed> placed = Place(f, p);
    // Starts inside out, so the first corner sets all four sides; if no picture is shown, it is
    // returned that way.
    Box box;
    for (std::size_t i = 1; i < f.nodes.size(); ++i) {
        const Node& n = f.nodes[i];
        if (n.image < 0 || std::find(hidden.begin(), hidden.end(), n.name) != hidden.end()) continue;
        int x0, y0, w, h;
        ScaledBox(f.images[n.image], f.unit, x0, y0, w, h);
        const double c = std::cos(placed[i].turn * kDeg), s = std::sin(placed[i].turn * kDeg);
        // A turned rectangle reaches furthest at its corners, so these four points are enough.
        for (const int cx : {x0, x0 + w})
            for (const int cy : {y0, y0 + h}) {
                const double x = (placed[i].x + c * cx - s * cy) * scale;
                const double y = (placed[i].y + s * cx + c * cy) * scale;
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
            }
    }
    return box;
}

void NodeAnchor(const VectorFigure& f, const std::string& name, double& x, double& y) {
    const std::vector<Placed> placed = Place(f, 0);
    for (std::size_t i = 0; i < f.nodes.size(); ++i)
        if (f.nodes[i].name == name) {
            x = placed[i].x;
            y = placed[i].y;
            return;
        }
    // An unknown name gives the same answer as the root.
    x = y = 0;
}

} // namespace fig
