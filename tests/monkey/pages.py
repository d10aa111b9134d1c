"""Pages for the browser window, served from loopback.

The launcher's page buttons open fixed addresses on the internet. The program is started with
Chromium's proxy set to this server (and loopback not bypassed), so every address it asks for,
internet or loopback, arrives here and gets one of our pages. An encrypted address asks for a
tunnel, which is refused: the browser window shows its error page, which is a page too.

Every page is the same grid of tiles at fixed places from the view's top-left corner, which is
the browser window's client area (or the screen, in full screen), so the monkey knows where
each thing is without reading the page: links, a link to a new window, a button that calls
window.open, the three dialogs and a storm of them, full screen, a form with its field, a slow
link, a download, a script's own pop-up, going back, and a notification permission request.
"""
import html
import http.server
import sys
import threading
import time
import urllib.parse

from plan import Rect

COLUMNS = 3
TILE_WIDTH, TILE_HEIGHT, GAP, ORIGIN = 96, 40, 6, 4
SLOW_SECONDS = 3

# (name, what the tile is): in grid order, left to right, top to bottom.
TILES = (
    ('link', '<a href="/p/{next}">next page</a>'),
    ('link_new_window', '<a href="/p/{next}" target="_blank">new window</a>'),
    ('window_open', '<button onclick="window.open(\'/p/{next}\')">window.open</button>'),
    ('alert', '<button onclick="alert(\'alert {n}\')">alert</button>'),
    ('confirm', '<button onclick="document.title = confirm(\'confirm {n}\')">confirm</button>'),
    ('prompt', '<button onclick="document.title = prompt(\'prompt {n}\', \'x\')">prompt</button>'),
    ('full_screen', '<button onclick="document.fullscreenElement ? document.exitFullscreen()'
                    ' : document.documentElement.requestFullscreen()">full screen</button>'),
    ('field', '<input name="q" form="f" value="{n}">'),
    ('submit', '<button type="submit" form="f">submit</button>'),
    ('slow_link', '<a href="/slow/{next}">slow page</a>'),
    ('download', '<a href="/download/{n}.txt">download</a>'),
    ('dialog_storm', '<button onclick="for (let i = 0; i < 4; i++) alert(\'storm \' + i)">'
                     'storm</button>'),
    ('script_popup', '<button onclick="setTimeout(() => window.open(\'/p/{next}\'), 6000)">'
                     'late pop-up</button>'),
    ('back', '<button onclick="history.back()">back</button>'),
    ('notification', '<button onclick="Notification.requestPermission()">notify</button>'),
    ('loopback_link', '<a href="http://127.0.0.1:{port}/p/{next}">loopback</a>'),
)


def tile_rect(i):
    column, row = i % COLUMNS, i // COLUMNS
    return Rect(ORIGIN + column * (TILE_WIDTH + GAP), ORIGIN + row * (TILE_HEIGHT + GAP),
                TILE_WIDTH, TILE_HEIGHT)


def tiles_within(width, height):
    """(name, rect) of the tiles wholly inside a view of the given size."""
    view = Rect(0, 0, width, height)
    return [(name, tile_rect(i)) for i, (name, _) in enumerate(TILES) if tile_rect(i).inside(view)]


def page_html(n, port):
    target = '_blank' if n % 2 else '_self'
    cells = []
    for i, (name, content) in enumerate(TILES):
        r = tile_rect(i)
        cells.append('<div class="t" id="%s" style="left:%dpx;top:%dpx">%s</div>' % (
            name, r.left, r.top, content.format(n=n, next=n + 1, port=port)))
    return (
        '<!DOCTYPE html><html><head><meta charset="utf-8"><title>page %d</title><style>'
        'html,body{margin:0;overflow:hidden;background:#eef}'
        '.t{position:absolute;width:%dpx;height:%dpx;display:flex}'
        '.t>*{flex:1;margin:0;font:12px sans-serif;box-sizing:border-box;width:100%%}'
        '.t>a{background:#cde;display:flex;align-items:center;justify-content:center}'
        '</style></head><body>'
        '<form id="f" method="post" action="/form/%d" target="%s"></form>%s'
        '</body></html>' % (n, TILE_WIDTH, TILE_HEIGHT, n + 1, target, ''.join(cells)))


class PageServer(http.server.ThreadingHTTPServer):
    """The proxy and page server. Counts the requests by kind for the run's summary."""

    daemon_threads = True

    def __init__(self):
        self.lock = threading.Lock()
        self.counts = {}
        self.pages = 0
        super().__init__(('127.0.0.1', 0), PageHandler)
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)

    @property
    def port(self):
        return self.server_address[1]

    def start(self):
        self.thread.start()
        return self

    def stop(self):
        self.shutdown()
        self.server_close()

    def handle_error(self, request, client_address):
        # The browser drops connections it no longer needs (a slow page left, a tab closed).
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)

    def count(self, kind):
        with self.lock:
            self.counts[kind] = self.counts.get(kind, 0) + 1
            if kind == 'page':
                self.pages += 1
                return self.pages
            return self.counts[kind]


class PageHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def send_body(self, body, content_type='text/html; charset=utf-8', extra=()):
        data = body.encode('utf-8')
        self.send_response(200)
        self.send_header('Content-Type', content_type)
        self.send_header('Content-Length', str(len(data)))
        self.send_header('Cache-Control', 'no-store')
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        if self.command != 'HEAD':
            self.wfile.write(data)

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path.endswith('favicon.ico'):
            self.send_response(404)
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        if path.startswith('/download/'):
            self.server.count('download')
            self.send_body('monkey\n' * 64, 'application/octet-stream',
                           [('Content-Disposition', 'attachment; filename="monkey.txt"')])
            return
        if path.startswith('/slow/'):
            self.server.count('slow')
            time.sleep(SLOW_SECONDS)
        n = self.server.count('page')
        self.send_body(page_html(n, self.server.port))

    do_HEAD = do_GET

    def do_POST(self):
        length = int(self.headers.get('Content-Length') or 0)
        fields = urllib.parse.parse_qs(self.rfile.read(length).decode('utf-8', 'replace'))
        self.server.count('form')
        n = self.server.count('page')
        body = page_html(n, self.server.port).replace(
            '</body>', '<p style="position:absolute;top:260px">%s</p></body>' %
            html.escape(repr(fields)))
        self.send_body(body)

    def do_CONNECT(self):
        # No tunnels: encrypted addresses fail, and the browser window says why.
        self.server.count('tunnel')
        self.send_response(502)
        self.send_header('Content-Length', '0')
        self.end_headers()
        self.close_connection = True

    def log_message(self, *args):
        pass
