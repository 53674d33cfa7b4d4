#pragma once
// A vector figure described as a table of nodes in cartesian terms, and the writer of its folder:
// "Gfxs.avo", "Vectors.avo", "Anims.avo" and "images/".
#include "tools/figuregen/Paint.h"

#include <functional>
#include <string>
#include <vector>

namespace fig {

// One picture of the figure, painted in part coordinates: (0, 0) is its node's anchor and becomes
// the image handle; the picture covers x0..x0+w, y0..y0+h.
struct PartImage {
    std::string file;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::function<void(cairo_t*)> paint;
    // Set once painted: the shipped picture's corner and size in pixels, cut to what was painted.
    bool cut = false;
    int cutX0 = 0, cutY0 = 0, cutW = 0, cutH = 0;
};

// A node's pose: its turn (degrees, clockwise; swings its picture and its subtree about its
// anchor), a slide of its anchor from the rest offset, a scale (leaves only) and an opacity.
struct Pose {
    double turn = 0, dx = 0, dy = 0, scale = 1, alpha = 1;
};

struct Node {
    std::string name;
    int parent = -1;
    int layer = 0;
    int image = -1;
    double ox = 0, oy = 0; // anchor offset from the parent's anchor, in the parent's unturned frame
    std::vector<Pose> poses;
};

struct VectorFigure {
    std::string folder; // under the game folder, without the closing "/"
    std::vector<std::string> poseNames;
    std::vector<PartImage> images;
    std::vector<Node> nodes; // nodes[0] is the root; a parent always comes before its children
    std::string animName = "idle";
    std::vector<int> keyPoses{0, 1, 2};
    std::vector<double> keyPers{0, 0.5, 1};
    // Every length of the table (offsets, slides, picture boxes) is multiplied by `unit` when
    // written and painted, so a figure is drawn in round numbers and shipped at its size.
    double unit = 1;

    int AddImage(PartImage image);
    // A node at rest everywhere; its poses are then set with SetPose.
    int AddNode(const std::string& name, int parent, int layer, int image, double ox, double oy);
    void SetPose(int node, int pose, const Pose& p);
};

// The picture's box in shipped pixels at `unit`: its corner (x0, y0) and size; once painted, the
// box of what was painted.
void ScaledBox(const PartImage& image, double unit, int& x0, int& y0, int& w, int& h);

// A figure with a root anchor and a "Body" under it, P poses named `poseNames`.
VectorFigure NewFigure(const std::string& folder, const std::vector<std::string>& poseNames);

// The three block files of the figure (pictures not included).
bool WriteFigureFiles(const std::string& gameDir, const VectorFigure& figure);
// Each picture of the figure as a job that paints it, writes it and records its cut; the figure
// must outlive the jobs, and its files are written after them.
void AddPictureJobs(const std::string& gameDir, VectorFigure& figure,
                    std::vector<std::function<bool()>>& jobs);

struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};
// The box of every shown picture around the root at (0, 0), at animation position p of animation
// 0 and drawing scale `scale`; the nodes named in `hidden` are left out.
Box FigureBox(const VectorFigure& figure, double p, double scale, const std::vector<std::string>& hidden);
// The anchor of a named node at pose 0, around the root at (0, 0).
void NodeAnchor(const VectorFigure& figure, const std::string& name, double& x, double& y);

} // namespace fig
