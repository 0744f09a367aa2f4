// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for the site on this machine's loopback address: the files of one folder,
// each with its type, nothing outside the folder and no listing of it.
//   serve build/web 8080 -> http://127.0.0.1:8080/ (port 0: any free port)
import { createReadStream, statSync } from "node:fs";
import { createServer, type Server } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";

const kTypes: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ttf": "font/ttf",
  ".txt": "text/plain; charset=utf-8",
  ".json": "application/json",
  ".map": "application/json",
  ".webmanifest": "application/manifest+json",
};

// mount: the address's folder the site stands in, "/" or one such as "/tools/caldeor/"; other
// addresses find nothing.
export function Serve(folder: string, port: number, mount = "/"): Promise<Server> {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    let path: string;
    try {
      path = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (!path.startsWith(mount)) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
      return;
    }
    path = "/" + path.slice(mount.length);
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(root, path));
    let size = -1;
    try {
      const stat = statSync(file);
      if (stat.isFile()) size = stat.size;
    } catch {
      // not there
    }
    if (!(file === root || file.startsWith(root + sep)) || size < 0) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
      return;
    }
    response.writeHead(200, {
      "Content-Type": kTypes[extname(file).toLowerCase()] ?? "application/octet-stream",
      "Content-Length": size,
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
    });
    if (request.method === "HEAD") {
      response.end();
      return;
    }
    createReadStream(file).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

export function AddressOf(server: Server): string {
  const address = server.address();
  if (address === null || typeof address === "string") throw new Error("no address");
  return `http://127.0.0.1:${address.port}/`;
}

// Run as a program: serve FOLDER [PORT], printing the address once it listens.
if (process.argv[1] !== undefined && /serve\.m?js$/.test(process.argv[1])) {
  const [folder, portText] = process.argv.slice(2);
  const port = portText === undefined ? 8080 : Number(portText);
  if (folder === undefined || !Number.isInteger(port) || port < 0 || port > 65535) {
    process.stderr.write("usage: serve FOLDER [PORT]\n");
    process.exit(2);
  }
  Serve(folder, port).then(
    (server) =>
      process.stdout.write(
        `Serving ${folder}: Caldeor Explorer at ${AddressOf(server)}, the window at ${AddressOf(server)}caldeor.html\n`,
      ),
    (error: Error) => {
      process.stderr.write(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}\n`);
      process.exit(1);
    },
  );
}
